/*
 * Turns a click into a remote-value fetch when the facade allows it.
 */
#include "ads/FetchData.h"

#include "ads/MyFirebase.h"

void FetchData::OnClick() {
    MyFirebase* facade = MyFirebase::Instance.Get();
    if (facade != nullptr && facade->GetValueFromRemoteConfig) facade->FetchDataAsync();
}
