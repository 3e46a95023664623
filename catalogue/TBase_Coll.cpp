/*
 * Passes record operations on to the string list that holds the records and to the field-set
 * methods of a derived class; GotoFirstRecord rewinds the list before it reads through
 * GetNextStruct.
 */
#include "catalogue/TBase_Coll.h"

TBase_Coll::TBase_Coll() : pListe(std::make_unique<TInterfaceStringList>()) {}

TBase_Coll::~TBase_Coll() = default;

void TBase_Coll::Clear() {
    pListe->Clear();
}

int TBase_Coll::Reset() {
    Clear();
    return InitStruct();
}

int TBase_Coll::AddNextStruct() {
    return WriteStruct();
}

int TBase_Coll::GetNextStruct() {
    return ReadStruct();
}

int TBase_Coll::GotoFirstRecord() {
    pListe->GotoFirst();
    return GetNextStruct();
}

int TBase_Coll::GetItemIndex(const QList<const QStringList*>& liste, const QString& sText) const {
    return pListe->GetItemIndex(liste, sText);
}
