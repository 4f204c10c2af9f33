/*
 * Checks the quotation record helpers directly, with no database or screen. The helpers cover
 * status codes and their labels, which statuses allow sending a purchase order, the status filter
 * boxes and the converter flag. They also cover participant codings and the two text forms of a
 * process key. Each slot calls one helper and compares its result with fixed values.
 */
#include <QtTest>

#include "quotation/records/QuotationRecords.h"

using namespace morva::quotation;

class TestQuotationRecords : public QObject {
  Q_OBJECT
private slots:
  // Codes 1 to 9 each have their own label. Codes outside that range, such as 0 and 12, are
  // expected to read "Baixadas", the same as 9.
  void statusLabels_data() {
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("label");
    QTest::newRow("1") << 1 << "Pendente";
    QTest::newRow("2") << 2 << "Liberado Aprovação";
    QTest::newRow("3") << 3 << "Aprovado";
    QTest::newRow("4") << 4 << "Reprovado";
    QTest::newRow("5") << 5 << "Aguardando Recebimento";
    QTest::newRow("6") << 6 << "Recebimento em Atraso";
    QTest::newRow("7") << 7 << "Recebimento Parcial";
    QTest::newRow("8") << 8 << "Recebimento Integral";
    QTest::newRow("9") << 9 << "Baixadas";
    QTest::newRow("0 reads Baixadas") << 0 << "Baixadas";
    QTest::newRow("12 reads Baixadas") << 12 << "Baixadas";
  }
  void statusLabels() {
    QFETCH(int, codigo);
    QFETCH(QString, label);
    QCOMPARE(situacaoCompraLabel(codigo), label);
  }

  // Walks every code from kSituacaoMin to kSituacaoMax. Sending an order must be refused only for
  // 1 (Pendente), 2 (Liberado Aprovação) and 4 (Reprovado).
  void dispatchOfferedExceptPendingReleasedRejected() {
    QList<int> offered;
    for (int c = kSituacaoMin; c <= kSituacaoMax; ++c)
      if (permiteEnvioOrdemCompra(c)) offered << c;
    QCOMPARE(offered, (QList<int>{3, 5, 6, 7, 8, 9}));
  }

  void statusBoxes() {
    // "Recebidas" selects the three receipt statuses; every code 1..9 is reachable once.
    QList<int> all;
    // Every box's codes are collected into one list. After sorting, that list must be exactly
    // 1..9, so a code missing from all boxes or shared by two boxes fails the check.
    for (const auto& f : situacaoFiltros()) {
      if (QByteArray(f.objectName) == "ckbRecebidas") QCOMPARE(f.codigos, (QList<int>{6, 7, 8}));
      all += f.codigos;
    }
    std::sort(all.begin(), all.end());
    QCOMPARE(all, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  }

  // A list with a single distinct code, such as {1,1,1} or {2,2}, reads "N". A list mixing codes,
  // such as {1,1,2}, reads "S".
  void converterFlag() {
    QCOMPARE(flagConverter(QList<int>{1, 1, 1}), QString("N"));
    QCOMPARE(flagConverter(QList<int>{2, 2}), QString("N"));
    QCOMPARE(flagConverter(QList<int>{1, 1, 2}), QString("S"));
  }

  void participantCodings() {
    QCOMPARE(int(formatoEnvioFromCodigo("")), int(FormatoEnvio::Web));
    QCOMPARE(int(formatoEnvioFromCodigo("I")), int(FormatoEnvio::Impresso));
    QCOMPARE(int(formatoEnvioFromCodigo("E")), int(FormatoEnvio::Email));
    QCOMPARE(tipoValorSimbolo("P"), QString("%"));
    QCOMPARE(tipoValorSimbolo("V"), QString("$"));
    QVERIFY(freteDigitavel("F"));
    QVERIFY(!freteDigitavel("C"));
    QVERIFY(!freteDigitavel("R"));
    // The three flags are tried only in prefix order. All set gives Encerrado, and each flag
    // cleared from the right moves back one stage, down to NaoConvidado for (0,0,0).
    QCOMPARE(int(estagioParticipante(1, 1, 1)), int(EstagioParticipante::Encerrado));
    QCOMPARE(int(estagioParticipante(1, 1, 0)), int(EstagioParticipante::FinalizadoWeb));
    QCOMPARE(int(estagioParticipante(1, 0, 0)), int(EstagioParticipante::Convidado));
    QCOMPARE(int(estagioParticipante(0, 0, 0)), int(EstagioParticipante::NaoConvidado));
    QCOMPARE(metodoPrazoEntregaTexto(""), QString("dias a contar da Data Emissão da O.C."));
    QCOMPARE(metodoPrazoEntregaTexto("X"), QString("dias"));
  }

  // The same key renders with a slash as the process number and with a hyphen as the document
  // name: {2026, 15} gives "2026/15" and "2026-15".
  void keys() {
    ProcessoKey k{2026, 15};
    QCOMPARE(k.processoCompra(), QString("2026/15"));
    QCOMPARE(k.documento(), QString("2026-15"));
  }
};

QTEST_GUILESS_MAIN(TestQuotationRecords)
#include "test_quotation_records.moc"
