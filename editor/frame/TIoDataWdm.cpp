#include "editor/frame/TIoDataWdm.h"

TIoDataWdm::TIoDataWdm() = default;
