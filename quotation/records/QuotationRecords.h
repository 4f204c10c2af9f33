#pragma once
// The records of a purchase quotation as the screens read and write them:
// keys, flag codings and the nine statuses of a purchase process.
#include <QDate>
#include <QString>
#include <QStringList>

namespace morva::quotation {

// ---- Statuses of a purchase process -------------------------------------
// Computed per process by the database (view morva_mat.v_situacao_processo_compra);
// the first rule that holds wins, in the order 9, 8, 7 ... 1.
enum class SituacaoCompra : int {
  Pendente = 1,
  LiberadoAprovacao = 2,
  Aprovado = 3,
  Reprovado = 4,
  AguardandoRecebimento = 5,
  RecebimentoEmAtraso = 6,
  RecebimentoParcial = 7,
  RecebimentoIntegral = 8,
  Baixadas = 9,
};

constexpr int kSituacaoMin = 1;
constexpr int kSituacaoMax = 9;

// The label shown for a status code (`situacao_compra`). Codes outside 1..8
// read "Baixadas". Translated to the active language.
QString situacaoCompraLabel(int codigo);
// The Portuguese label, untranslated (for comparisons with stored texts).
QString situacaoCompraLabelSource(int codigo);

// Purchase-order dispatch is offered for every status except these three.
bool permiteEnvioOrdemCompra(int codigo);

// Status boxes of the browser and the codes each one selects.
struct SituacaoFiltro {
  const char* objectName;   // check box
  const char* caption;      // Portuguese caption
  QList<int> codigos;
};
const QList<SituacaoFiltro>& situacaoFiltros();

// ---- Keys ---------------------------------------------------------------
struct ProcessoKey {
  int ano = 0;
  qlonglong numero = 0;
  bool isValid() const { return ano > 0 && numero > 0; }
  QString processoCompra() const;  // "2026/15"
  QString documento() const;       // "2026-15"
  bool operator==(const ProcessoKey&) const = default;
};

struct OrdemCompraKey {
  int ano = 0;
  qlonglong numero = 0;
  QString texto() const;  // "2026/8"
  bool operator==(const OrdemCompraKey&) const = default;
};

struct SolicitacaoKey {
  int ano = 0;
  qlonglong numero = 0;
  bool operator==(const SolicitacaoKey&) const = default;
};

// ---- Purchase process (MORVA_MAT.PROCESSO_COMPRA) -------------------------
namespace situacao_processo {
inline constexpr char Digitacao[] = "D";  // written at creation
inline constexpr char Liberado[] = "E";   // orders released for approval
}
bool processoLiberado(const QString& situacao);  // SITUACAO = "E"

// ---- Participant (MORVA_MAT.COTACAO_COMPRA_FORNECEDOR) --------------------
enum class TipoFrete { Emitente, Destinatario, ARetirar };
QString tipoFreteCodigo(TipoFrete t);                 // "C", "F", "R"
bool tipoFreteFromCodigo(const QString& c, TipoFrete* out);
QString tipoFreteLabel(TipoFrete t);                  // "Emitente", "Destinatário", "A Retirar"
// Freight is keyed only while the freight type is "F"; "C" and "R" zero it.
bool freteDigitavel(const QString& tipoFrete);

// Discount, surcharge and tax kinds: "P" percentage (shown "%"), "V" amount ("$").
QString tipoValorSimbolo(const QString& codigo);      // "P" -> "%", anything else -> "$"
QString tipoValorCodigo(const QString& simbolo);      // "%" -> "P", "$" -> "V"

enum class FormatoEnvio { Impresso, Email, Web };
FormatoEnvio formatoEnvioFromCodigo(const QString& c);  // "I", "E", "W"; empty or unknown -> Web
QString formatoEnvioCodigo(FormatoEnvio f);

// Where a participant stands in the quotation.
enum class EstagioParticipante { NaoConvidado, Convidado, FinalizadoWeb, Encerrado };
EstagioParticipante estagioParticipante(int enviouProposta, int encerradaWeb, int encerrada);
// Prices can be keyed only while the participant is not closed.
bool permiteDigitarPrecos(int encerrada);

struct ParticipanteDefaults {
  static constexpr int codigoMoeda = 1;
  static constexpr char tipoFrete[] = "C";
  static constexpr char tipoDesconto[] = "P";
  static constexpr char tipoAcrescimo[] = "P";
  static constexpr double desconto = 0;
  static constexpr int prazoEntrega = 0;
};

// ---- Currency conversion --------------------------------------------------
// "N" when all participants use one currency, else "S".
QString flagConverter(int moedasDistintas);
QString flagConverter(const QList<int>& moedasDosParticipantes);

// ---- Company parameters (MORVA_MAT.PARAMETRO_MATERIAIS) -------------------
// How an order's delivery lead time counts.
QString metodoPrazoEntregaTexto(const QString& metodo);

// ---- Purchase orders ------------------------------------------------------
namespace aprovacao_ordem {
inline constexpr char Aprovado[] = "S";
inline constexpr char Reprovado[] = "N";
}

}  // namespace morva::quotation
