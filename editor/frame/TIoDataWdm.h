#pragma once

// The insulation-measure record of a project; the editor window keeps one for its lifetime.
class TIoDataWdm {
public:
    TIoDataWdm();
};
