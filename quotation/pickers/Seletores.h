#pragma once
// Installs the request picker, the participant picker and the participant
// details dialog into the quotation detail's hooks ("Incluir Solicitação",
// "Incluir Participante", a click on a participant's name). The browser calls
// it once where it creates the detail; calling it again changes nothing.
//
//   morva::quotation::instalaSeletores();
namespace morva::quotation {

void instalaSeletores();

}  // namespace morva::quotation
