#pragma once

#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

// Names under which the picture table QOR_Bilder of the main database holds the program's own
// pictures. The pictures that the editor window loads into its tab pages (LadeBild) keep the bare
// name of their control, as the table has always named them; every other picture is named
// "<window>.<control>" so that equal control names of different windows cannot collide. The
// drawings and their catalogue (size, window, what each shows) are in data/pictures.
// A picture of the picture table QOR_Bilder by its name (compared exactly); the first row of the
// name wins. An empty picture when there is none or the table cannot be read; a database error
// shows "Fehler beim DB-Zugriff! LadeBild" and the engine's message, and sets *pDbFehler.
QPixmap LadeBildNachName(const QString& sAlias, const QString& sName, bool* pDbFehler = nullptr);

namespace Bilder {

// A tab page of the editor window and the pictures LadeBild loads into it, in loading order.
struct TSeite {
    QString sSeite; // object name of the tab page
    QStringList slNamen;
};
const QList<TSeite>& Seiten();

// Pictures the other windows and subsystems look up, by window.
struct TFenster {
    QString sFenster;
    QStringList slNamen;
};
const QList<TFenster>& Fenster();

// Sketch of a body code in the body picker and the body table; empty for a code without one.
QString Koerper(int iCode);
// House icon of a component group of the envelope editor ("Aa", "Dg", ...); empty group: the
// question mark for unknown codes.
QString Kennzeichen(const QString& sGruppe);

// Every name the program looks up in QOR_Bilder.
QStringList AlleNamen();

} // namespace Bilder
