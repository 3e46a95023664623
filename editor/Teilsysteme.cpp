// The editor's subsystems, one line each. The position in this list is the order in which the
// window calls their hooks (editor/frame/TTeilsystem.h): the volume writes its table before the
// rooms write theirs, the heating surfaces fill their lists before the rooms, and the insulation's
// start check comes last. Each line also names the services (editor/<folder>/*Dienst.h) the
// subsystem publishes to the others: its own, and those a page of another folder declares for the
// work it asks of this subsystem (e.g. the plant page's pump choice, TAnlagenrechnungDienst).

#include "editor/frame/TTeilsystem.h"

#include "editor/documents/TDokumente.h"
#include "editor/envelope/THuellflaechen.h"
#include "editor/heatcurve/THeizkurve.h"
#include "editor/imports/TImporte.h"
#include "editor/hydraulics/TDiagramme.h"
#include "editor/hydraulics/THydraulik.h"
#include "editor/insulation/TDaemmung.h"
#include "editor/rooms/THeizkreiseRaeume.h"
#include "editor/rooms/THeizkreisSeite.h"
#include "editor/rooms/TRaumKopieren.h"
#include "editor/rooms/TSonderEinbauten.h"
#include "editor/surfaces/THeizflaechen.h"
#include "editor/surfaces/TVerteilerSeite.h"
#include "editor/volume/TVolumen.h"

namespace {

// Creates a subsystem behind the others and registers the services it publishes.
template <class T, class... Dienste>
void Registriere(TEditorKontext& k, std::vector<std::unique_ptr<TTeilsystem>>& l) {
    auto t = std::make_unique<T>(k);
    (k.RegistriereDienst<Dienste>(t.get()), ...);
    l.push_back(std::move(t));
}

} // namespace

std::vector<std::unique_ptr<TTeilsystem>> ErzeugeTeilsysteme(TEditorKontext& k) {
    std::vector<std::unique_ptr<TTeilsystem>> l;
    Registriere<TVolumen, TVolumenDienst>(k, l);
    Registriere<THuellflaechen, THuellflaechenDienst>(k, l);
    Registriere<THeizflaechen, THeizflaechenDienst>(k, l);
    Registriere<THeizkreiseRaeume, TRaeumeDienst>(k, l);
    Registriere<TRaumKopieren>(k, l);
    Registriere<THeizkreisSeite, THeizkreisDienst>(k, l);
    Registriere<TVerteilerSeite>(k, l);
    Registriere<TSonderEinbauten>(k, l);
    Registriere<THydraulik, TAnlagenrechnungDienst>(k, l);
    Registriere<TDiagramme, TDiagrammeDienst>(k, l);
    Registriere<THeizkurve, THeizkurveDienst>(k, l);
    Registriere<TImporte>(k, l);
    Registriere<TDokumente, TDokumenteDienst, TSchnelldruckDienst>(k, l);
    Registriere<TDaemmung, TDaemmungDienst>(k, l);
    return l;
}
