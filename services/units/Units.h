#pragma once
// The declaration tables of the service units, one function per unit.
#include "services/soap/Declaration.h"

namespace morva::services::units {

const soap::UnitDecl& WS_CEP();
const soap::UnitDecl& WSIntegracaoRavex();
const soap::UnitDecl& WSIntegracaoSafeTrace();
const soap::UnitDecl& WS_PamCard();
const soap::UnitDecl& WSCargas();
const soap::UnitDecl& WSNFe();
const soap::UnitDecl& WSCTe();
const soap::UnitDecl& WSMDFe();
const soap::UnitDecl& InvoiceCareServices1();
const soap::UnitDecl& U_RoterizacaoVisilogWS();
const soap::UnitDecl& U_AverbacaoSeguroATM();
const soap::UnitDecl& WS_MDE();

// Installation settings (group "Services") that hold the vendors' namespaces.
inline constexpr char kRavexNamespaceKey[] = "RavexNamespace";
inline constexpr char kPamCardNamespaceKey[] = "PamCardNamespace";
inline constexpr char kSafeTraceNamespaceKey[] = "SafeTraceNamespace";

}  // namespace morva::services::units
