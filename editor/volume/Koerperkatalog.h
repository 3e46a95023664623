#pragma once

#include "editor/volume/Koerperzeile.h"

#include <QList>
#include <QString>

#include <array>
#include <vector>

// The catalogue of body codes in one table: what each code writes into its row when chosen, which
// measures it uses, where the body picker shows it, its sketch and detail picture and which
// neighbour flags it carries; and the rules that follow from it (presets, the tick rule, the cell
// states of the body table).

// Pages of the body picker.
enum class TKoerperSeite { Raeume, Dachraeume, Gauben, VorRueck, Volumen };
// What choosing a code writes into alpha.
enum class TWinkelVorgabe {
    Keine,
    Zehn,               // "10"
    Dachneigung,        // the project's default roof pitch
    DachneigungWennLeer // the default roof pitch rounded to 2 decimals, only into an empty alpha
};
// The neighbour radios a row shows: ceiling/floor ("beheizt"/"nicht beheizt") or the two gables
// ("beheizt"/"nicht beheizt"/"außen").
enum class TNachbarPanel { Keines, DeckeBoden, Giebel };

struct TKoerperArt {
    int iCode;
    TKoerperSeite eSeite;
    QString sBildtitel; // caption above the picture in the picker
    bool bAngeboten;    // false: the picture is hidden, the code only comes from stored rows
    QString sText;      // written into the description column when chosen
    bool bTextSetzen;   // false: the description keeps its text (code 50)
    bool bHaken;        // the subtract box as the choice presets it
    TWinkelVorgabe eAlpha;
    int iMasse;         // measures used: a … f, counted from a (0 none, 6 all)
    bool bH, bAlpha, bBeta;
    QString sDetailbild; // picture shown beside the table with the side directions
    TNachbarPanel eNachbarn;
    int iBildBreite, iBildHoehe; // size of the sketch in pixels

    QString Skizze() const { return QStringLiteral("Image") + QString::number(iCode); }
};

// Every code: 1 … 26, 40 … 46, 50, 181, 182, grouped by picker page in the picker's order.
const std::vector<TKoerperArt>& Koerperkatalog();
// The entry of a code; nullptr for a code outside the catalogue.
const TKoerperArt* KoerperArt(int iCode);
// The entry whose code is exactly this text ("040" and " 40" match none); nullptr otherwise.
const TKoerperArt* KoerperArt(const QString& sKoerper);
// The codes of one picker page in the order shown (offered or not).
QList<int> KoerperAufSeite(TKoerperSeite seite);

// Writes the description, tick and angle presets of a chosen code into the row (the code itself
// is written by the caller afterwards). dDachneigung is the project's default roof pitch.
void SetzeKoerperVorgaben(int iCode, TKoerperZeile& zeile, double dDachneigung);

// Body codes with envelope surfaces of their own (compared as text): 11 … 26, 40 … 46, 50, 181,
// 182; the volume corrections 1 … 10 have none.
bool ErzeugtHuellflaechen(const QString& sKoerper);

// Whether the subtract box of a row with this body code may stay ticked: volume corrections up to
// 10 and the recesses 12, 14, 16 and 17; never for an empty code.
bool HakenZulaessig(const QString& sKoerper);

// The picture shown beside the table for a row's code ("ImageH" for codes without one).
QString Detailbild(const QString& sKoerper);
// The neighbour radios of a row's code.
TNachbarPanel NachbarPanel(const QString& sKoerper);

// State of the cells of one body row, by grid column.
struct TZellenStatus {
    bool bGesperrt = false;                        // taken over: columns 1 … 16 grey and read-only
    std::array<bool, KoerperSpalte::Anzahl> bWeiss{};    // white: in use (a white measure is required)
    std::array<bool, KoerperSpalte::Anzahl> bNurLesen{}; // read-only
    std::array<bool, KoerperSpalte::Anzahl> bLeeren{};   // emptied by the status run
    bool operator==(const TZellenStatus&) const = default;
};
// The cell states of every row, in order: a row whose code is not in the catalogue keeps the
// measures a … f of the open row above it that had one (none at first; locked rows do not count).
std::vector<TZellenStatus> BerechneZellenStatus(const std::vector<TKoerperZeile>& zeilen);
// Empties the cells the states say to empty.
void LeereZellen(std::vector<TKoerperZeile>& zeilen, const std::vector<TZellenStatus>& status);
