#pragma once

#include <QString>

// The running number of a grid row as the tables store it: the row number with leading zeros to at
// least three digits ("001", "042", "1000"). One rule for every grid that numbers its rows.
QString LfdNrText(int iZeile);
