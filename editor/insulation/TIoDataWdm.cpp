/*
 * Defines the defaulted constructor, which runs no statements of its own.
 */
#include "editor/insulation/TIoDataWdm.h"

TIoDataWdm::TIoDataWdm() = default;
