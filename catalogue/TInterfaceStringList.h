#pragma once

#include "catalogue/OstrelExport.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// A typed record stream: one value per line, read back in order through a cursor. Integers,
// numbers, flags and date-time values have fixed text forms; texts carry their CR LF pairs as
// "@@@*+++*@@@" so that a value never spans two lines.
class OSTREL_EXPORT TInterfaceStringList {
public:
    TInterfaceStringList() = default;
    virtual ~TInterfaceStringList() = default;

    // Appends the text (or, in overwrite mode, replaces the line at the cursor and moves the
    // cursor on); returns the index of the line written, -1 when there is no line to overwrite.
    virtual int Add(const QString& sText);
    // Cursor to 0, then every line removed.
    virtual void Clear();

    virtual int AddInt(int iWert);
    virtual int AddFloat(double dWert);
    virtual int AddBool(bool bWert);
    virtual int AddDateTime(const QDateTime& zeit);

    // 0 read; -1 the line is not of the kind (the value keeps its zero); -999 no line left. A line
    // that does not convert is consumed all the same.
    virtual int GetInt(int& iWert);
    virtual int GetBool(bool& bWert);
    virtual int GetFloat(double& dWert);
    virtual int GetString(QString& sWert);
    virtual int GetDateTime(QDateTime& zeit);

    // The index of the last entry whose attached list starts with the text, or -1.
    virtual int GetItemIndex(const QList<const QStringList*>& liste, const QString& sText) const;

    virtual void EncodeLineBreaks(QString& sText) const;
    virtual void DecodeLineBreaks(QString& sText) const;

    virtual void GotoFirst() { iPos = 0; }
    virtual int GetPosition() const { return iPos; }
    virtual int SetPosition(int iNeu) {
        iPos = iNeu;
        return iNeu;
    }

    int Count() const { return int(slZeilen.size()); }
    const QString& Strings(int i) const { return slZeilen.at(i); }

    bool bOverwrite = false;

private:
    // The line at the cursor, moving the cursor on; false at the end (cursor unchanged).
    bool NaechsteZeile(QString& sZeile);

    QStringList slZeilen;
    int iPos = 0;
};
