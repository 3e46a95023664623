#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Texts and numbers of the circuit-and-room tree and the room page, without widgets or SQL: the
// storey prefix and room texts of the tree nodes with their order, the default circuit name, the
// stepping of flat and room numbers, the name completion and the room-temperature rule of a name.
// Geschoss: storey ("KG", "EG", "OG", "OG1" … "OG15", "DG", "DG1" … "DG15"); WNr: flat number;
// RNr: room number.

// The 34 storeys of the room page's storey list, top of the list "KG".
const QStringList& Geschosse();
// The 20 room names offered by the room-name list (five of them end with a blank).
const QStringList& Raumbezeichnungen();

// Four characters of blanks and middle dots that make the tree list rooms from the top storey
// down: DG–DG9 four blanks, DG10–DG15 "·   ", OG–OG9 "··  ", OG10–OG15 "··· ", EG and KG "····".
QString GeschossPraefix(const QString& sGeschoss);

// The text of a room node as the tree is loaded: without storey WNr + "." + RNr + "  " + name;
// with a storey prefix + storey + ": " + WNr (+ "." + RNr when RNr has exactly two characters)
// + "  " + name.
QString RaumKnotenText(const QString& sGeschoss, const QString& sWNr, const QString& sRNr,
                       const QString& sRaumName);
// The same as the room page rebuilds it: a room without storey shows its name alone.
QString RaumKnotenTextSeite(const QString& sGeschoss, const QString& sWNr, const QString& sRNr,
                            const QString& sRaumName);

// The tree's order of sibling texts: the blank sorts before the middle dot, both before other
// punctuation, digits and letters; letters without regard to case and accents first (ä with a,
// ß as ss), then accents, then lower case before upper case.
bool BaumTextVor(const QString& a, const QString& b);

// Number of the default name "Heizkreis n" of a new circuit: n starts at the number of circuits
// plus one and, in passes over the circuit names in tree order, is raised past each name
// "Heizkreis n" met, until a pass raises nothing (so the name is never one in use).
QString ErmittleFreieHKNummer(const QStringList& slHeizkreisNamen);

// Room number of the n-th room of a circuit: two digits below 10 ("01"), else the number.
QString RaumNummerText(int iNummer);

// A flat or room number stepped up ("hoch") or down: the integer in the text (0 when empty or
// not an integer) plus or minus one (never below 0), two digits below 10, empty for "00".
QString SchalteNummer(const QString& sNummer, bool bHoch);

// The next free room number of a flat among room node texts laid out as the tree lays them out
// (storey ": " flat "." room "  " name): the highest room number of that flat plus one, two
// digits below 10. Texts without ": " are skipped; a room number that is no number counts 0.
QString ErmittleFreieRaumNr(const QStringList& slRaumTexte, const QString& sWohnNr);

// Name completion of the room-name list after three or four typed characters: the first item
// whose first n characters equal the typed prefix (letters a–z without regard to case), unless
// the typed text is longer than n and its first n characters match the item exactly. Empty when
// no item is taken.
std::optional<QString> VervollstaendigeRaumName(const QString& sGetippt, const QStringList& slEintraege);

// The room temperature a room name asks for, given the temperature shown: a name containing
// "Bad" (case-sensitive) asks for "24" while the temperature is below 24, otherwise keeps it
// (nullopt); every other name asks for "20".
std::optional<QString> RaumTempNachName(const QString& sRaumName, double dRaumTempC);

// The key filter of the flat and room number fields: backspace and ',' to '9' pass, every other
// character becomes Enter (13), which the field does not insert.
QChar FilterNummernTaste(QChar c);
