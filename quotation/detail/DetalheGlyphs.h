#pragma once
// Pictures of the quotation detail: participant status pictures, button
// glyphs and the food-safety (BRC) badge, drawn at run time.
#include <QColor>
#include <QIcon>
#include <QPixmap>

namespace morva::quotation::glyphs {

// Status pictures of a participant (24 x 24).
QPixmap cotacaoEncerrada(const QColor& fundo);  // closed by the buyer, on the slot's colour
QPixmap finalizadoWeb();                        // the supplier finished keying on the web
QPixmap convidado();                            // invitation sent

// Button glyphs (16 x 16).
QIcon adicionaSolicitacao();
QIcon excluiSolicitacao();
QIcon adicionaFornecedor();
QIcon excluiFornecedor();
QIcon inicioFornecedores();
QIcon finalFornecedores();
QIcon atualiza();
QIcon encerrar();        // closes a participant's proposal
QIcon desfazer();        // reopens it
QIcon envelope();        // sends an invitation
QIcon vencedor();        // winner commands
QIcon lupa();            // lookup buttons
QIcon fecharCompra();
QIcon convites();

// The BRC badge (food-safety tracked materials).
QPixmap seloBRC();

}  // namespace morva::quotation::glyphs
