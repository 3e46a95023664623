#pragma once

#include <QString>

// The current project of the program: the one last chosen in the tree or in a list dialog.
class TIoDataMev {
public:
    static constexpr int iMaxProjektID = 20;
    static constexpr int iMaxProjektName = 50;

    TIoDataMev();

    void Initialisieren();
    // Longer texts are cut, never refused.
    void SetzeProjektID(const QString& sID);
    void SetzeProjektName(const QString& sName);
    QString LeseProjektID() const { return sProjektID; }
    QString LeseProjektName() const { return sProjektName; }

private:
    QString sProjektID;
    QString sProjektName;
};
