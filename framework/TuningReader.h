#pragma once
// TuningReader: reads the fields of a tuning record from a JSON object, field by field.
//
// Rules:
// - A field the object holds replaces the default already in the record; a field it lacks keeps
//   the default.
// - A value of the wrong type (text for a number, a fraction or an out-of-range number for an int,
//   a non-finite number) keeps the default and logs a line naming the record and the field.
// - Keys of the object that no field reads are logged as warnings (a misspelt key would otherwise
//   be ignored silently); call WarnAboutUnknownKeys after the last Read.

#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class TuningReader {
public:
    TuningReader(std::string recordName, const nlohmann::json& object);

    void Read(std::string_view field, int& value);
    void Read(std::string_view field, float& value);
    void Read(std::string_view field, double& value);
    void Read(std::string_view field, bool& value);
    void Read(std::string_view field, std::string& value);

    void WarnAboutUnknownKeys() const;

private:
    const nlohmann::json* Find(std::string_view field);
    void WrongType(std::string_view field, const char* expected) const;

    std::string recordName_;
    const nlohmann::json& object_;
    std::set<std::string, std::less<>> seen_;
};
