#pragma once
// The look shared by the parts of the quotation detail: the geometry that
// keeps the rows of the material grid, the supplier columns and the "Valor
// Ideal" column aligned, the slot colours and small builders of the detail's
// grids, footers and buttons.
#include <QColor>
#include <QIcon>
#include <QString>

class QFrame;
class QLabel;
class QTableView;
class QToolButton;
class QWidget;

namespace morva::quotation {

// Geometry shared by the slot column sets and the columns beside them, so
// that the rows of the three grids and the participant fields line up.
namespace layout {
inline constexpr int kLinhaGrade = 19;       // grid row height
inline constexpr int kCabecalhoGrade = 24;   // grid title height
inline constexpr int kRodapeGrade = 22;      // footer under each grid
inline constexpr int kTopo = 56;             // PanelFornecedor (and the strips beside it)
inline constexpr int kLinhaCampo = 24;       // one row of PanelFornecedorCotacao
inline constexpr int kLinhasCampo = 12;
inline constexpr int kAlturaCampo = 21;
inline constexpr int kMargemCampos = 3;
inline constexpr int kLinhaBotao = 28;       // one row of PanelFornecedorBotoes
inline constexpr int kLinhasBotao = 2;
inline constexpr int kAlturaBotao = 25;
inline constexpr int kLarguraSlot = 620;
inline constexpr int kLarguraEsquerda = 390;
inline constexpr int kLarguraDireita = 128;
inline constexpr int alturaCampos() { return kMargemCampos * 2 + kLinhasCampo * kLinhaCampo; }
inline constexpr int alturaBotoes() { return kMargemCampos * 2 + kLinhasBotao * kLinhaBotao; }
// The y of field row i inside PanelFornecedorCotacao.
inline constexpr int yCampo(int i) { return kMargemCampos + i * kLinhaCampo + (kLinhaCampo - kAlturaCampo) / 2; }
inline constexpr int yBotao(int i) { return kMargemCampos + i * kLinhaBotao + (kLinhaBotao - kAlturaBotao) / 2; }
}  // namespace layout

namespace estilo {

inline constexpr int kPausaHint = 5000;  // the hint controller's hide pause (ms)
inline const QColor kCorTextoVencedor(0x00, 0x00, 0xFF);
inline const QColor kCorValorIdeal(0xE1, 0xFF, 0xE1);  // the "Valor Ideal" column

// Cell colours of a slot grid: odd slots light blue, even light yellow; a
// winning cell on aqua (odd) or #FFFF80 (even).
inline QColor corSlot(int n) { return n % 2 == 1 ? QColor(0xD7, 0xFF, 0xFF) : QColor(0xFF, 0xFF, 0xCE); }
inline QColor corVencedor(int n) { return n % 2 == 1 ? QColor(0x00, 0xFF, 0xFF) : QColor(0xFF, 0xFF, 0x80); }

// A grid of the detail: rows of 19 pixels, titles of one height, no scroll
// bars of its own (the materials scroll together).
void preparaGrade(QTableView* v);
// The bold footer under a grid.
QLabel* rodapeGrade(QWidget* parent, const QColor& cor);
// A thin grey line around a grid and its footer.
void moldura(QFrame* f);
void corTexto(QWidget* w, const QColor& cor);
void pintaFundo(QWidget* w, const QColor& cor);
// The base and button colour of an input (its background).
void corDeFundo(QWidget* w, const QColor& cor);
QColor corJanela();
QToolButton* botaoPequeno(QWidget* parent, const QString& nome, const QIcon& icone);

}  // namespace estilo
}  // namespace morva::quotation
