#include "TIoDataWdm.h"

TIoDataWdm::TIoDataWdm() = default;
