#pragma once
// IDataPersistent: a live game object whose state is kept as a record in a record store (trees,
// upgrades, power-ups). Owners follow one pattern: at start they make their store, look up each
// live object's record by its Key() and hand it to BindPersistentData; when saving they put every
// object's GetPersistentData() under its Key() and call the store's Save().

#include <memory>
#include <string>

#include "framework/AbstractPersistentData.h"

class IDataPersistent {
public:
    virtual ~IDataPersistent() = default;

    // The record's key in the store.
    virtual std::string Key() const = 0;
    // A fresh record of the object's current state.
    virtual std::unique_ptr<AbstractPersistentData> GetPersistentData() const = 0;
    // Applies a loaded record to the object. A record of another class than the object stores is
    // logged and ignored by the implementation.
    virtual void BindPersistentData(const AbstractPersistentData& data) = 0;

protected:
    IDataPersistent() = default;
    IDataPersistent(const IDataPersistent&) = default;
    IDataPersistent& operator=(const IDataPersistent&) = default;
};
