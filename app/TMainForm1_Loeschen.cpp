// Deleting a project (completed with the project table set).

#include "TMainForm1.h"

void TMainForm1::BtnDeleteClick() {}
