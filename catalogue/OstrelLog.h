#pragma once

#include <QString>

// Appends one line to the catalogue log in the program folder: the date, a tab, the time with a
// point and the milliseconds (without leading zeros), a tab, the text. The file is opened and
// closed for each line and never shortened. An empty file name writes to "OstrelLog.log". False
// when the file cannot be opened; callers go on regardless, logging never stops the catalogue.
bool WriteLog(const QString& sText, const QString& sDatei);
