/*
 * Owns the registered subsystems and passes room events to them synchronously in registration
 * order, so an exception from one keeps the later ones from being called.
 */
#include "editor/frame/TEditorKontext.h"

#include "common/TBib.h"
#include "editor/frame/TIoDataWdm.h"
#include "editor/frame/TTeilsystem.h"

TEditorKontext::TEditorKontext() = default;

// Defined here because the unique_ptr members need complete types to be destroyed.
TEditorKontext::~TEditorKontext() = default;

void TEditorKontext::FuegeTeilsystemHinzu(std::unique_ptr<TTeilsystem> teil) {
    m_teilsysteme.push_back(std::move(teil));
}

TTeilsystem::~TTeilsystem() = default;

void TEditorKontext::MeldeRaumSchritt(TRaumSchritt eSchritt) {
    for (const auto& t : m_teilsysteme)
        t->AuswahlRaum(eSchritt);
}

void TEditorKontext::MeldeRaumVerlassen() {
    for (const auto& t : m_teilsysteme)
        t->RaumVerlassen();
}

void TEditorKontext::MeldeRaumlastGeaendert() {
    for (const auto& t : m_teilsysteme)
        t->RaumlastGeaendert();
}
