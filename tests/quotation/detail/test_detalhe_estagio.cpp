// The stage rules of the quotation detail without a screen: which commands
// each stage of a process enables and how the stage commands read, and which
// inputs of a participant's column are open.
#include <QtTest>

#include "quotation/detail/DetalheEstagio.h"

using morva::quotation::calculaEstagio;
using morva::quotation::estadoParticipante;
using morva::quotation::EstadoParticipante;
using morva::quotation::Estagio;
using morva::quotation::SituacaoProcesso;

namespace {

// Every field of a stage in one line, so that a failing row names the field.
QString descreve(const Estagio& e) {
  const auto b = [](bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); };
  return QStringList{
      QStringLiteral("convites=") + b(e.enviarConvites),
      QStringLiteral("participante=") + b(e.incluirParticipante),
      QStringLiteral("obterVencedor=") + b(e.participantes.obterVencedor),
      QStringLiteral("solicitacoes=") + b(e.participantes.solicitacoes),
      QStringLiteral("redespacho=") + b(e.redespacho),
      QStringLiteral("fechar=") + b(e.fecharCompra),
      QStringLiteral("ordemCompra=") + b(e.ordemCompraVisivel),
      QStringLiteral("legendaVencedor=") + morva::quotation::legenda(e.legendaVencedor),
      QStringLiteral("legendaFechar=") + morva::quotation::legenda(e.legendaFechar),
      QStringLiteral("vencedorSlot=") + b(e.vencedorSlot),
      QStringLiteral("adicionarSlot=") + b(e.adicionarVencedorSlot),
      QStringLiteral("adicionarVisivel=") + b(e.adicionarVencedorVisivel),
      QStringLiteral("encerrarSlot=") + b(e.encerrarSlot),
      QStringLiteral("botoesSlot=") + (e.botoesSlot ? b(*e.botoesSlot) : QStringLiteral("-")),
  }.join(u' ');
}

// One table row for calculaEstagio: a SituacaoProcesso given positionally as {bool, bool, int,
// int, bool} and the descreve() text its stage must produce.
struct CasoEstagio {
  SituacaoProcesso situacao;
  QString esperado;  // descreve() of the expected stage
};

// Inputs to estadoParticipante in the order the call takes them, plus the state it must return.
struct CasoParticipante {
  int enviouProposta;
  int encerradaWeb;
  bool encerrada;
  bool permiteAlterar;
  QString tipoFrete;
  EstadoParticipante esperado;
};

}  // namespace

// Both case structs are registered as metatypes so that QTest::addColumn and QFETCH can carry a
// whole case as one column of test data.
Q_DECLARE_METATYPE(CasoEstagio)
Q_DECLARE_METATYPE(CasoParticipante)

class TestDetalheEstagio : public QObject {
  Q_OBJECT
private slots:
  void estagio_data();
  void estagio();
  void participante_data();
  void participante();
};

// Across these rows, the expected adicionarVisivel always equals the last field of the
// SituacaoProcesso.
void TestDetalheEstagio::estagio_data() {
  QTest::addColumn<CasoEstagio>("caso");
  // Open: invitations, participants and requests; no winner to determine until every participant is closed.
  QTest::newRow("sem participantes")
      << CasoEstagio{{false, false, 0, 0, false},
                     "convites=1 participante=1 obterVencedor=0 solicitacoes=1 redespacho=1 fechar=0 ordemCompra=0 "
                     "legendaVencedor=&Obter Vencedor legendaFechar=&Fechar Compra vencedorSlot=0 adicionarSlot=0 "
                     "adicionarVisivel=0 encerrarSlot=1 botoesSlot=1"};
  // Expects the same text as the row above: with both leading flags off, counts of 0/0 and 3/2
  // yield the same stage.
  QTest::newRow("participantes abertos")
      << CasoEstagio{{false, false, 3, 2, false},
                     "convites=1 participante=1 obterVencedor=0 solicitacoes=1 redespacho=1 fechar=0 ordemCompra=0 "
                     "legendaVencedor=&Obter Vencedor legendaFechar=&Fechar Compra vencedorSlot=0 adicionarSlot=0 "
                     "adicionarVisivel=0 encerrarSlot=1 botoesSlot=1"};
  // Compared with the "vencedores, participante reaberto" row further down, equal counts (3 and 3)
  // turn obterVencedor on and solicitacoes off, and unequal counts (3 and 2) do the reverse.
  QTest::newRow("todos encerrados, vários vencedores")
      << CasoEstagio{{false, false, 3, 3, true},
                     "convites=1 participante=1 obterVencedor=1 solicitacoes=0 redespacho=1 fechar=0 ordemCompra=0 "
                     "legendaVencedor=&Obter Vencedor legendaFechar=&Fechar Compra vencedorSlot=0 adicionarSlot=0 "
                     "adicionarVisivel=1 encerrarSlot=1 botoesSlot=1"};
  // Winners: closing the purchase and changing winners; no invitation, participant or closing of a proposal.
  QTest::newRow("vencedores")
      << CasoEstagio{{false, true, 3, 3, false},
                     "convites=0 participante=0 obterVencedor=1 solicitacoes=0 redespacho=1 fechar=1 ordemCompra=0 "
                     "legendaVencedor=Limpar Venced&or legendaFechar=&Fechar Compra vencedorSlot=1 adicionarSlot=1 "
                     "adicionarVisivel=0 encerrarSlot=0 botoesSlot=1"};
  // "Obter Vencedor" and the requests follow the participants alone, winners or not.
  QTest::newRow("vencedores, participante reaberto")
      << CasoEstagio{{false, true, 3, 2, true},
                     "convites=0 participante=0 obterVencedor=0 solicitacoes=1 redespacho=1 fechar=1 ordemCompra=0 "
                     "legendaVencedor=Limpar Venced&or legendaFechar=&Fechar Compra vencedorSlot=1 adicionarSlot=1 "
                     "adicionarVisivel=1 encerrarSlot=0 botoesSlot=1"};
  // Purchase orders: only reopening the purchase; the slots' button panels stay as they are.
  QTest::newRow("ordens de compra")
      << CasoEstagio{{true, true, 3, 3, true},
                     "convites=0 participante=0 obterVencedor=0 solicitacoes=0 redespacho=0 fechar=1 ordemCompra=1 "
                     "legendaVencedor=Limpar Venced&or legendaFechar=&Reabrir Compra vencedorSlot=0 adicionarSlot=0 "
                     "adicionarVisivel=1 encerrarSlot=0 botoesSlot=-"};
  // Differs from the row above in the second flag, the counts and the last flag, yet only
  // adicionarVisivel changes; with the first flag set, the caption still reads "Limpar Venced&or"
  // even when the second flag is false.
  QTest::newRow("ordens de compra, participantes abertos")
      << CasoEstagio{{true, false, 2, 0, false},
                     "convites=0 participante=0 obterVencedor=0 solicitacoes=0 redespacho=0 fechar=1 ordemCompra=1 "
                     "legendaVencedor=Limpar Venced&or legendaFechar=&Reabrir Compra vencedorSlot=0 adicionarSlot=0 "
                     "adicionarVisivel=0 encerrarSlot=0 botoesSlot=-"};
}

// The comparison is on the descreve() string, so a mismatch prints every field of the actual and
// expected stages side by side.
void TestDetalheEstagio::estagio() {
  QFETCH(CasoEstagio, caso);
  QCOMPARE(descreve(calculaEstagio(caso.situacao)), caso.esperado);
}

// The frete column is the last argument to estadoParticipante; the rows pair it with different
// closed and permission states.
void TestDetalheEstagio::participante_data() {
  QTest::addColumn<CasoParticipante>("caso");
  // {situacao, camposAbertos, prazosAbertos, valorFreteAberto}
  QTest::newRow("não convidado, frete do emitente") << CasoParticipante{0, 0, false, false, "C", {0, true, true, false}};
  // A participant that is not closed with frete "F" is the only row that opens the freight value;
  // rows 120 and 121 also use "F" but are closed and expect it shut.
  QTest::newRow("convidado, frete do destinatário") << CasoParticipante{1, 0, false, false, "F", {1, true, true, true}};
  // encerradaWeb set to 1, with encerrada false, raises the expected situacao to 2 even though
  // enviouProposta is the same as in the row above.
  QTest::newRow("finalizado na web, a retirar") << CasoParticipante{1, 1, false, false, "R", {2, true, true, false}};
  // Once encerrada is true, the expected situacao is 3 and the fields are closed; the deadlines
  // stay open only because permiteAlterar is true, as the next row shows with it false.
  QTest::newRow("encerrado, comprador que prorroga") << CasoParticipante{1, 1, true, true, "F", {3, false, true, false}};
  QTest::newRow("encerrado, comprador sem permissão") << CasoParticipante{0, 0, true, false, "F", {3, false, false, false}};
}

// Each field is compared on its own, so a failure names the one that differs.
void TestDetalheEstagio::participante() {
  QFETCH(CasoParticipante, caso);
  const EstadoParticipante e =
      estadoParticipante(caso.enviouProposta, caso.encerradaWeb, caso.encerrada, caso.permiteAlterar, caso.tipoFrete);
  QCOMPARE(e.situacao, caso.esperado.situacao);
  QCOMPARE(e.camposAbertos, caso.esperado.camposAbertos);
  QCOMPARE(e.prazosAbertos, caso.esperado.prazosAbertos);
  QCOMPARE(e.valorFreteAberto, caso.esperado.valorFreteAberto);
}

// Runs under QCoreApplication; these rules need no widgets or display.
QTEST_GUILESS_MAIN(TestDetalheEstagio)
#include "test_detalhe_estagio.moc"
