// ButtonManager's hill purchases: uploading an own venue, downloading an online one, deleting one
// from the device.
#include "profile/shop/button_manager.h"

void ButtonManager::RefreshDownloadButton() {}
