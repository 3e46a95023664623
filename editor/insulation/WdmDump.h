#pragma once

#include "editor/frame/TIoDataWdm.h"

#include <QString>

// The diagnostic listing of a measure record (WDM.txt): a legend of the slots, then every field
// of each slot and the cost totals, one value per line; every line ends with "\n".
QString WdmDumpText(const TIoDataWdm& daten);
