/*
 * Writes a Comparativo into an xlsx workbook with libxlsxwriter. The sheet gets a title and a
 * process line, a header block of merged cells per participant, a row of column titles, one row
 * per material and a totals row, then column widths, frozen panes and print setup. Formatos caches
 * one lxw_format per distinct Estilo, and Planilha wraps the worksheet writes so that every cell
 * gets its format through that cache. Rows and columns come from the planilha layout constants and
 * from colunaSlot and colunaValorIdeal. A failure to create, fill or close the workbook raises a
 * ReportError that names the file.
 */
#include "quotation/comparison/ExportaComparativo.h"

#include <xlsxwriter.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

#include <memory>

#include "platform/report/Report.h"
#include "quotation/detail/DetalheEstilo.h"

namespace morva::quotation::comparativo {

namespace {

using namespace planilha;

// The screen's display formats in the spreadsheet's notation.
constexpr char kValor[] = "#,##0.00";        // ",0.00"
constexpr char kUnitario[] = "#,##0.00000";  // ",0.00000"
// Two fixed decimals plus up to two more when present, so 3 shows as 3.00 and 3.125 shows as
// 3.125.
constexpr char kQuantidade[] = "#,##0.00##";
// The percent sign is a literal here, so a deviation of 12.5 shows as 12.50% without the factor of
// 100 that a real % format would apply.
constexpr char kDesvio[] = "#,##0.00\"%\"";  // the hint's ",0.00%" of a figure already in percent
constexpr char kDias[] = "0";
constexpr char kData[] = "dd/mm/yyyy";

// Packs the colour into libxlsxwriter's 0xRRGGBB and drops alpha, so (240,240,240) gives 0xF0F0F0.
lxw_color_t rgb(const QColor& c) { return lxw_color_t((c.red() << 16) | (c.green() << 8) | c.blue()); }

// One cell look: number format, background, text colour, boldness, alignment.
struct Estilo {
  // Null leaves the number format unset.
  const char* numero = nullptr;
  // An invalid colour, the default, leaves the background or the font colour unset.
  QColor fundo;
  QColor texto;
  bool negrito = false;
  bool centro = false;
  bool titulo = false;  // larger font
};

Estilo numerico(const char* numero, const QColor& fundo = {}) {
  Estilo e;
  e.numero = numero;
  e.fundo = fundo;
  return e;
}

// The workbook's formats, made once per distinct look.
class Formatos {
 public:
  explicit Formatos(lxw_workbook* wb) : m_wb(wb) {}
  // The key joins all six properties, so equal Estilo values share one format; a bold centred cell
  // on one slot colour is created once, however many cells use it.
  lxw_format* operator()(const Estilo& e) {
    const QString chave =
        QStringLiteral("%1|%2|%3|%4|%5|%6")
            .arg(QLatin1String(e.numero ? e.numero : ""), e.fundo.isValid() ? e.fundo.name() : QString(),
                 e.texto.isValid() ? e.texto.name() : QString())
            .arg(e.negrito)
            .arg(e.centro)
            .arg(e.titulo);
    // The reference inserts a null entry on the first lookup, which is then filled in place and
    // reused on later calls.
    lxw_format*& f = m_cache[chave];
    if (f) return f;
    f = workbook_add_format(m_wb);
    if (e.numero) format_set_num_format(f, e.numero);
    if (e.fundo.isValid()) {
      format_set_pattern(f, LXW_PATTERN_SOLID);
      format_set_bg_color(f, rgb(e.fundo));
    }
    if (e.texto.isValid()) format_set_font_color(f, rgb(e.texto));
    if (e.negrito) format_set_bold(f);
    if (e.centro) format_set_align(f, LXW_ALIGN_CENTER);
    if (e.titulo) format_set_font_size(f, 14);
    // Every cell that is not a title gets a thin light-grey border.
    if (!e.titulo) {
      format_set_border(f, LXW_BORDER_THIN);
      format_set_border_color(f, 0xBFBFBF);
    }
    return f;
  }

 private:
  lxw_workbook* m_wb;
  QHash<QString, lxw_format*> m_cache;
};

class Planilha {
 public:
  Planilha(lxw_worksheet* ws, Formatos& formatos) : m_ws(ws), m_f(formatos) {}
  // Text goes in as UTF-8; the default Estilo gives a plain bordered cell.
  void texto(int r, int c, const QString& s, const Estilo& e = {}) {
    const QByteArray u = s.toUtf8();
    worksheet_write_string(m_ws, lxw_row_t(r), lxw_col_t(c), u.constData(), m_f(e));
  }
  void numero(int r, int c, double v, const Estilo& e) {
    worksheet_write_number(m_ws, lxw_row_t(r), lxw_col_t(c), v, m_f(e));
  }
  void data(int r, int c, const QDate& d, const Estilo& e) {
    // Only the date is written, and the time is midnight.
    lxw_datetime x{d.year(), d.month(), d.day(), 0, 0, 0};
    worksheet_write_datetime(m_ws, lxw_row_t(r), lxw_col_t(c), &x, m_f(e));
  }
  void vazio(int r, int c, const Estilo& e) { worksheet_write_blank(m_ws, lxw_row_t(r), lxw_col_t(c), m_f(e)); }
  // A merged range whose first cell holds the value (text, number or date).
  void mescla(int r, int c1, int c2, const QVariant& v, const Estilo& e) {
    // Merging with an empty string first gives the format to the whole range; the value is then
    // written over the first cell.
    worksheet_merge_range(m_ws, lxw_row_t(r), lxw_col_t(c1), lxw_row_t(r), lxw_col_t(c2), "", m_f(e));
    // A null or invalid value leaves the merged range blank but formatted.
    if (v.isNull() || !v.isValid()) return;
    // Double, Int and LongLong are written as numbers and QDate as a date; every other type,
    // QString included, is written as text.
    switch (v.typeId()) {
      case QMetaType::Double:
      case QMetaType::Int:
      case QMetaType::LongLong:
        numero(r, c1, v.toDouble(), e);
        break;
      case QMetaType::QDate:
        data(r, c1, v.toDate(), e);
        break;
      default:
        texto(r, c1, v.toString(), e);
        break;
    }
  }

 private:
  lxw_worksheet* m_ws;
  Formatos& m_f;
};

QString nomeArquivo(const QString& caminho) { return QFileInfo(caminho).fileName(); }

}  // namespace

void exportaComparativoXlsx(const Comparativo& c, const QString& caminho) {
  const int numSlots = int(c.participantes.size());
  // Builds the exception to throw; the message names only the file, not its folder, and appends
  // the library's error text when one is given.
  const auto falha = [&](const QString& detalhe = {}) {
    const QString msg = QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Não foi possível gravar o arquivo %1.")
                            .arg(nomeArquivo(caminho));
    return report::ReportError(detalhe.isEmpty() ? msg : msg + u' ' + detalhe);
  };
  lxw_workbook_options opcoes{};
  // With constant_memory off, rows stay in memory, so rows can be revisited; the per-slot header
  // loop writes the same rows once for each participant.
  opcoes.constant_memory = LXW_FALSE;
  const QByteArray arquivo = QFile::encodeName(caminho);
  lxw_workbook* wb = workbook_new_opt(arquivo.constData(), &opcoes);
  // A null workbook raises before anything else is made.
  if (!wb) throw falha();
  // Closed (and freed) on every path; the result counts only on the normal one.
  struct Fecha {
    lxw_workbook* wb;
    // Runs when an exception leaves after the workbook exists, so it is closed and freed; the
    // normal path clears wb first and closes it explicitly to get the error code.
    ~Fecha() {
      if (wb) workbook_close(wb);
    }
  } fecha{wb};
  lxw_worksheet* ws = workbook_add_worksheet(
      wb, QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Comparativo").toUtf8().constData());
  // A missing sheet raises, and fecha's destructor still closes the workbook.
  if (!ws) throw falha();
  Formatos formatos(wb);
  Planilha p(ws, formatos);

  // The label style is bold on light grey with no number format.
  const Estilo rotulo{nullptr, QColor(0xF0, 0xF0, 0xF0), {}, true};
  const QColor verde = estilo::kCorValorIdeal;

  // ---- title --------------------------------------------------------------------
  p.texto(0, 0, QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Comparativo de Propostas"),
          Estilo{nullptr, {}, {}, true, false, true});
  QString linha = QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Processo Compra") + QStringLiteral(": ") +
                  c.cabecalho.processo;
  if (!c.cabecalho.descricao.isEmpty()) linha += QStringLiteral(" - ") + c.cabecalho.descricao;
  if (c.cabecalho.abertura.isValid())
    linha += QStringLiteral("    ") + QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Data Abertura") +
             QStringLiteral(": ") + c.cabecalho.abertura.toString(QStringLiteral("dd/MM/yyyy"));
  if (c.cabecalho.converter == QLatin1String("S"))
    linha += QStringLiteral("    ") + QCoreApplication::translate("TF_CotacaoCompraDetalhe",
                                                                  "Totais convertidos pelo índice da data de abertura");
  p.texto(1, 0, linha, Estilo{nullptr, {}, {}, false, false, true});
  // Row 0 is set to height 20 to fit the 14-point title.
  worksheet_set_row(ws, 0, 20, nullptr);

  // ---- header block: one merged column set per participant ---------------------
  const QString rotulos[kLinhasParticipante] = {
      QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Participante"),
      QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Moeda"),
      QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Frete por Conta"),
      QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Valor Frete"),
      QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Prazo Entrega"),
      QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Prazo Pagamento"),
      QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Validade"),
      QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Total")};
  // The labels span the material columns, one row for each participant field, in the same order as
  // the per-slot writes below; reordering one side breaks the pairing.
  for (int i = 0; i < kLinhasParticipante; ++i)
    p.mescla(kLinhaParticipantes + i, 0, kColunasMaterial - 1, rotulos[i], rotulo);
  for (int n = 1; n <= numSlots; ++n) {
    const Participante& pa = c.participantes[size_t(n - 1)];
    // Each slot owns kColunasPorSlot adjacent columns starting at colunaSlot(n), merged across for
    // each header value.
    const int c1 = colunaSlot(n), c2 = c1 + kColunasPorSlot - 1;
    const QColor cor = estilo::corSlot(n);
    const Estilo texto{nullptr, cor, {}, false, true};
    int r = kLinhaParticipantes;
    p.mescla(r++, c1, c2, pa.nome, Estilo{nullptr, cor, {}, true, true});
    // Currency shows as "description (symbol)", or as the description alone when there is no
    // symbol.
    p.mescla(r++, c1, c2, pa.cifra.isEmpty() ? pa.moeda : pa.moeda + QStringLiteral(" (") + pa.cifra + u')', texto);
    p.mescla(r++, c1, c2, textoFrete(pa.tipoFrete), texto);
    p.mescla(r++, c1, c2, pa.valorFrete, Estilo{kValor, cor, {}, false, true});
    // Lead time becomes a double so that mescla writes it as a number; null stays blank.
    p.mescla(r++, c1, c2, pa.prazoEntrega.isNull() ? QVariant() : QVariant(pa.prazoEntrega.toDouble()),
             Estilo{kDias, cor, {}, false, true});
    p.mescla(r++, c1, c2, pa.condicaoPagamento, texto);
    // An invalid validity date leaves the cell blank.
    p.mescla(r++, c1, c2, pa.validade.isValid() ? QVariant(pa.validade) : QVariant(),
             Estilo{kData, cor, {}, false, true});
    p.mescla(r++, c1, c2, pa.valorTotal, Estilo{kValor, cor, {}, true, true});
  }

  // ---- column titles ------------------------------------------------------------
  const int rt = kLinhaTitulos;
  const Estilo titulo{nullptr, QColor(0xE4, 0xE4, 0xE4), {}, true, true};
  p.texto(rt, 0, QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Código"), titulo);
  p.texto(rt, 1, QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Material"), titulo);
  p.texto(rt, 2, QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Qtde"), titulo);
  p.texto(rt, 3, QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Und"), titulo);
  const QString titulosSlot[kColunasPorSlot] = {
      QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Disp."),
      QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Unitário"),
      QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Total"),
      QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Total Convertido"),
      QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Desvio")};
  for (int n = 1; n <= numSlots; ++n)
    for (int i = 0; i < kColunasPorSlot; ++i)
      p.texto(rt, colunaSlot(n) + i, titulosSlot[i], Estilo{nullptr, estilo::corSlot(n), {}, true, true});
  // The Valor Ideal column follows the last slot's columns, and the winner column follows it.
  const int cIdeal = colunaValorIdeal(numSlots);
  p.texto(rt, cIdeal, QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Valor Ideal"),
          Estilo{nullptr, verde, {}, true, true});
  p.texto(rt, cIdeal + 1, QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Vencedor"), titulo);

  // ---- one row per material -------------------------------------------------------
  int r = kPrimeiraLinhaMaterial;
  for (const Linha& l : c.linhas) {
    p.numero(r, 0, double(l.codigo), numerico(kDias));
    p.texto(r, 1, l.nome);
    p.numero(r, 2, l.quantidade, numerico(kQuantidade));
    p.texto(r, 3, l.unidade);
    for (int n = 1; n <= numSlots; ++n) {
      const Celula& cel = l.celulas[size_t(n - 1)];
      // Winning cells take the slot's winner colour, bold and the winner text colour; the others
      // keep the plain slot colour.
      const QColor fundo = cel.vencedor ? estilo::corVencedor(n) : estilo::corSlot(n);
      const QColor texto = cel.vencedor ? estilo::kCorTextoVencedor : QColor();
      auto e = [&](const char* numero) { return Estilo{numero, fundo, texto, cel.vencedor}; };
      const int c0 = colunaSlot(n);
      p.numero(r, c0, cel.quantidade, e(kQuantidade));
      p.numero(r, c0 + 1, cel.unitario, e(kUnitario));
      p.numero(r, c0 + 2, cel.total, e(kValor));
      Estilo conv = e(kValor);
      // The lowest converted total is green and bold, which overrides the winner colour for that
      // one cell.
      if (cel.menor) {
        conv.fundo = verde;
        conv.negrito = true;
      }
      p.numero(r, c0 + 3, cel.convertido, conv);
      // An unpriced deviation gets a formatted blank instead of 0, so it cannot be read as a 0.00%
      // deviation.
      if (cel.desvio.isNull())
        p.vazio(r, c0 + 4, e(kDesvio));
      else
        p.numero(r, c0 + 4, cel.desvio.toDouble(), e(kDesvio));
    }
    p.numero(r, cIdeal, l.menorValor, numerico(kValor, verde));
    p.texto(r, cIdeal + 1, l.vencedor, Estilo{nullptr, {}, estilo::kCorTextoVencedor, true});
    ++r;
  }

  // ---- totals -----------------------------------------------------------------------
  const Estilo total{kValor, QColor(0xF0, 0xF0, 0xF0), {}, true};
  // The totals row comes right after the last material row.
  p.mescla(r, 0, kColunasMaterial - 1, QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Total"), rotulo);
  for (int n = 1; n <= numSlots; ++n) {
    const int c0 = colunaSlot(n);
    // Quantity, unit and deviation get styled blanks because they have no sum; c0+2 holds the
    // total in the participant's currency and c0+3 the converted one.
    p.vazio(r, c0, total);
    p.vazio(r, c0 + 1, total);
    p.numero(r, c0 + 2, c.somaTotais[size_t(n - 1)], total);
    p.numero(r, c0 + 3, c.somaConvertidos[size_t(n - 1)], total);
    p.vazio(r, c0 + 4, total);
  }
  p.numero(r, cIdeal, c.totalMenorValor, Estilo{kValor, verde, {}, true});

  // ---- widths, frozen titles, page --------------------------------------------------
  worksheet_set_column(ws, 0, 0, 9, nullptr);
  worksheet_set_column(ws, 1, 1, 38, nullptr);
  worksheet_set_column(ws, 2, 2, 10, nullptr);
  worksheet_set_column(ws, 3, 3, 6, nullptr);
  for (int n = 1; n <= numSlots; ++n) {
    const int c0 = colunaSlot(n);
    worksheet_set_column(ws, lxw_col_t(c0), lxw_col_t(c0), 9, nullptr);
    worksheet_set_column(ws, lxw_col_t(c0 + 1), lxw_col_t(c0 + 3), 13, nullptr);
    worksheet_set_column(ws, lxw_col_t(c0 + 4), lxw_col_t(c0 + 4), 9, nullptr);
  }
  worksheet_set_column(ws, lxw_col_t(cIdeal), lxw_col_t(cIdeal), 13, nullptr);
  worksheet_set_column(ws, lxw_col_t(cIdeal + 1), lxw_col_t(cIdeal + 1), 30, nullptr);
  // Freezes every row above the first material row and the code and name columns, so they stay in
  // view while scrolling.
  worksheet_freeze_panes(ws, lxw_row_t(kPrimeiraLinhaMaterial), 2);
  worksheet_set_landscape(ws);
  worksheet_set_paper(ws, 9);  // A4
  worksheet_set_margins(ws, 0.4, 0.4, 0.5, 0.5);
  // One page wide and any number of pages tall.
  worksheet_fit_to_pages(ws, 1, 0);
  // Every row from the title down to the column titles repeats on each printed page, as do the
  // code and name columns.
  worksheet_repeat_rows(ws, 0, lxw_row_t(kLinhaTitulos));
  worksheet_repeat_columns(ws, 0, 1);

  // Cleared so that Fecha's destructor does not close the workbook a second time; this close
  // writes the file, so its result is checked.
  fecha.wb = nullptr;
  const lxw_error err = workbook_close(wb);
  // The message carries libxlsxwriter's text for the error.
  if (err != LXW_NO_ERROR) throw falha(QString::fromUtf8(lxw_strerror(err)));
}

}  // namespace morva::quotation::comparativo
