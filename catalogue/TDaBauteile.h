#pragma once

#include "catalogue/TBase_Coll.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The catalogue components of one grid load: thirteen fields per record, one record per row of a
// catalogue query. A record carries its sketch as the number of a picture the collection holds
// (none: -1), so that reading a record gives back exactly the picture that was written.
class TDaBauteile : public TBase_Coll {
public:
    TDaBauteile();
    ~TDaBauteile() override;

    int WriteStruct() override;
    int ReadStruct() override;
    // Texts empty, numbers 0; the picture number stays.
    int InitStruct() override;

    // Keeps a picture (the bytes of the table's picture field); returns its number.
    int NeuesBild(const QByteArray& bild);
    // The picture of a number (empty for none or an unknown number).
    QByteArray Bild(int iNummer) const;
    // Frees every picture the collection holds; pBauteilskizze then refers to none.
    void FreiBilder();
    int AnzahlBilder() const { return int(bilder.size()); }

    QString sBeschreibung;
    QString sCode;
    QString sErstellungszeitraum;
    double dKWert = 0;
    double dGWert = 0;
    int pBauteilskizze = -1;
    QString sKennung;
    double dReserve = 0;
    QString sQuelle;
    QString sLink;
    QString sHerkunft;
    QString sHistKz;
    QString sPDF;

private:
    std::vector<QByteArray> bilder;
};
