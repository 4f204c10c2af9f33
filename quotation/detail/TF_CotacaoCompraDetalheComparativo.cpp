// The quotation detail's comparison commands: "Exportar Comparativo" (the
// proposals side by side in a spreadsheet) and "Gráfico Comparativo".
#include <QFileInfo>

#include "platform/ui/BusyScopes.h"
#include "platform/ui/DialogService.h"
#include "quotation/comparison/ExportaComparativo.h"
#include "quotation/comparison/TF_GraficoComparativo.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"

namespace cmp = morva::quotation::comparativo;

// Builds the comparison from the process header (number, description, opening date and the
// conversion setting) and the material pivot. A slot without a participant hands montaComparativo
// a null query, so that column counts as empty.
cmp::Comparativo TF_CotacaoCompraDetalhe::comparativo() {
  const cmp::Cabecalho cabecalho{campoProcesso("processo_compra").toString(), campoProcesso("descricao").toString(),
                                 dataAbertura().date(), m_converter};
  return cmp::montaComparativo(
      cabecalho, *Q_Material, m_numFornecedores,
      [this](int n) { return slotComFornecedor(n) ? QueryFornecedor(n) : nullptr; }, m_contexto.variosVencedores);
}

// Reads only what the screen shows (an edited row as keyed): nothing is stored.
void TF_CotacaoCompraDetalhe::b_ExportarComparativoClick() {
  // The command does nothing while the comparison parameters turn export off.
  if (!m_parametrosComparativo.exportar) return;
  const cmp::Comparativo c = comparativo();
  const QString sugestao = QStringLiteral("Comparativo_%1_%2.xlsx").arg(anoProcesso()).arg(numeroProcesso());
  const std::optional<QString> escolhido =
      morva::ui::dialogs().saveFile(tr("Exportar Comparativo"), sugestao, tr("Planilha do Excel (*.xlsx)"));
  // A cancelled dialog or a blank name writes nothing.
  if (!escolhido || escolhido->trimmed().isEmpty()) return;
  QString caminho = *escolhido;
  // The extension is added only when it is missing, in any letter case: "Plan.XLSX" stays as it
  // is, and "Plan" becomes "Plan.xlsx".
  if (!caminho.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) caminho += QStringLiteral(".xlsx");
  {
    // The busy cursor lasts only for the write, so it is back to normal before the confirmation
    // appears.
    morva::ui::BusyCursor ocupado;
    cmp::exportaComparativoXlsx(c, caminho);
  }
  morva::ui::dialogs().information(tr("Comparativo exportado para %1.").arg(QFileInfo(caminho).fileName()));
}

void TF_CotacaoCompraDetalhe::b_GraficoComparativoClick() {
  if (!m_parametrosComparativo.grafico) return;
  // The chart opens modal to this screen, on the material row currently selected in the pivot.
  TF_GraficoComparativo grafico(comparativo(), Q_Material->currentRow(), this);
  grafico.exec();
}
