#pragma once

#include "catalogue/OstrelExport.h"
#include "catalogue/TInterfaceStringList.h"

#include <memory>

// The generic record collection of the catalogue: a derived class writes, reads and resets its
// field set; the collection keeps the records one after another in its record stream.
class OSTREL_EXPORT TBase_Coll {
public:
    TBase_Coll();
    virtual ~TBase_Coll();
    TBase_Coll(const TBase_Coll&) = delete;
    TBase_Coll& operator=(const TBase_Coll&) = delete;

    virtual void Clear();
    // Clear, then the field defaults.
    virtual int Reset();
    // Appends the current field set as one record.
    virtual int AddNextStruct();
    // Reads the next record into the field set: 0 read, -999 none left, -1 a line did not convert.
    virtual int GetNextStruct();
    // Cursor to the first record and reads it.
    virtual int GotoFirstRecord();
    virtual int GetItemIndex(const QList<const QStringList*>& liste, const QString& sText) const;

    virtual int WriteStruct() = 0;
    virtual int ReadStruct() = 0;
    virtual int InitStruct() = 0;

protected:
    std::unique_ptr<TInterfaceStringList> pListe;
};
