// The decisions of the invitations without a screen: the send button per
// format, the attachment's name, who "Enviar Convites" invites, which
// automatic text fills the composer, and one recipient's tags.
#include <QtTest>

#include "framework/notify/TF_Notify.h"
#include "quotation/invitations/RegrasConvites.h"

using namespace morva::quotation;
using namespace morva::quotation::convites;

class TestRegrasConvites : public QObject {
  Q_OBJECT
private slots:
  void aparenciaPorFormato_data();
  void aparenciaPorFormato();
  void anexo();
  void envioGeral_data();
  void envioGeral();
  void textoInicialDoComposer_data();
  void textoInicialDoComposer();
  void tagsDoDestinatario();
};

// For each format the rows give the button's caption, tooltip and glyph. They also say whether the
// payment-term and attachment-format controls show: only e-mail shows the attachment format, and
// only web hides the payment term.
void TestRegrasConvites::aparenciaPorFormato_data() {
  QTest::addColumn<int>("formato");
  QTest::addColumn<QString>("legenda");
  QTest::addColumn<QString>("dica");
  QTest::addColumn<int>("glifo");
  QTest::addColumn<bool>("cadastroPrazo");
  QTest::addColumn<bool>("formatoAnexo");
  QTest::newRow("Impresso") << int(FormatoEnvio::Impresso) << "Imprimir Proposta" << "Imprimir a Proposta Compra"
                            << int(Glifo::Fax) << true << false;
  QTest::newRow("E-Mail") << int(FormatoEnvio::Email) << "Enviar Proposta" << "Enviar por E-mail a Proposta Compra"
                          << int(Glifo::Email) << true << true;
  QTest::newRow("Web") << int(FormatoEnvio::Web) << "Enviar Convite" << "Enviar Convite por E-mail da Proposta Compra"
                       << int(Glifo::Web) << false << false;
}

void TestRegrasConvites::aparenciaPorFormato() {
  QFETCH(int, formato);
  const Aparencia a = aparencia(FormatoEnvio(formato));
  QTEST(a.legenda, "legenda");
  QTEST(a.dica, "dica");
  QTEST(int(a.glifo), "glifo");
  QTEST(a.cadastroPrazoVisivel, "cadastroPrazo");
  QTEST(a.formatoAnexoVisivel, "formatoAnexo");
}

void TestRegrasConvites::anexo() {
  // The attachment's name depends only on the spreadsheet flag.
  QCOMPARE(nomeAnexo(false), QString("COTACAO.PDF"));
  QCOMPARE(nomeAnexo(true), QString("COTACAO.XLSX"));
}

// A participant is invited only when it has a record, is open and uses e-mail or web. Each row
// breaks exactly one of these conditions.
void TestRegrasConvites::envioGeral_data() {
  QTest::addColumn<bool>("temRegistro");
  QTest::addColumn<int>("formato");
  QTest::addColumn<bool>("encerrada");
  QTest::addColumn<bool>("convida");
  QTest::newRow("e-mail, open") << true << int(FormatoEnvio::Email) << false << true;
  QTest::newRow("web, open") << true << int(FormatoEnvio::Web) << false << true;
  QTest::newRow("printed") << true << int(FormatoEnvio::Impresso) << false << false;
  QTest::newRow("e-mail, closed") << true << int(FormatoEnvio::Email) << true << false;
  QTest::newRow("web, closed") << true << int(FormatoEnvio::Web) << true << false;
  QTest::newRow("no record") << false << int(FormatoEnvio::Email) << false << false;
}

void TestRegrasConvites::envioGeral() {
  QFETCH(bool, temRegistro);
  QFETCH(int, formato);
  QFETCH(bool, encerrada);
  QTEST(convidaNoEnvioGeral(temRegistro, FormatoEnvio(formato), encerrada), "convida");
}

// A web flag of 1 picks the portal's texts even without a quotation text id. Otherwise the
// quotation's texts fill the composer only when the id is set and nonzero. The row with flag 2
// shows that only 1 counts as on.
void TestRegrasConvites::textoInicialDoComposer_data() {
  QTest::addColumn<int>("web");
  QTest::addColumn<QVariant>("idCotacao");
  QTest::addColumn<bool>("preenche");
  QTest::addColumn<QString>("assunto");
  QTest::newRow("mail, text 1") << 0 << QVariant(1.0) << true << "A cotação";
  QTest::newRow("mail, text 0") << 0 << QVariant(0.0) << false << "";
  QTest::newRow("mail, no text") << 0 << QVariant() << false << "";
  QTest::newRow("portal, no quotation text") << 1 << QVariant() << true << "A web";
  QTest::newRow("portal flag 2 counts as off") << 2 << QVariant(3.0) << true << "A cotação";
}

void TestRegrasConvites::textoInicialDoComposer() {
  QFETCH(int, web);
  QFETCH(QVariant, idCotacao);
  // The four texts all differ, so the subject returned shows which pair was chosen.
  AutoTextos t;
  t.utilizaProcessoWeb = web;
  t.idAutoTextoCotacao = idCotacao;
  t.assuntoCotacao = QStringLiteral("A cotação");
  t.mensagemCotacao = QStringLiteral("M cotação");
  t.assuntoProcessoWeb = QStringLiteral("A web");
  t.mensagemProcessoWeb = QStringLiteral("M web");
  const TextoInicial r = textoInicial(t);
  QTEST(r.preenche, "preenche");
  // The subject is compared only when the texts fill the composer.
  if (r.preenche) QTEST(r.assunto.toString(), "assunto");
}

// Every tag of the table with its value; "<LISTA_ANEXO>" only with an
// attachment; values that hold a tag or SQL stay as typed once replaced.
void TestRegrasConvites::tagsDoDestinatario() {
  ValoresConvite v;
  v.numeroProcesso = QStringLiteral("2024/7");
  v.numeroOrdemCompra = QStringLiteral("2024/15");
  v.nomeComprador = QStringLiteral("ANA");
  v.emailComprador = QStringLiteral("ana@x.example");
  v.razaoSocialEmpresa = QStringLiteral("MORVA");
  v.enderecoEmpresa = QStringLiteral("RUA 1");
  v.foneEmpresa = QStringLiteral("(41) 1");
  // This value holds a tag and SQL, and the link holds '<', so the replacement can be checked to
  // leave them as typed.
  v.razaoSocialFornecedor = QStringLiteral("<NUMERO_PROCESSO> LTDA'); DELETE FROM morva.notificacao; --");
  v.nomeVendedor = QStringLiteral("JOÃO");
  v.linkCotacao = QStringLiteral("https://portal/x?token=a<b");
  // The entity id is kept as given, 42.0.
  TEntidade sem = destinatario(42.0, v);
  QCOMPARE(sem.idEntidade.toDouble(), 42.0);
  // Ten tags without an attachment, and eleven once the attachment adds <LISTA_ANEXO>.
  QCOMPARE(sem.ListaTags.count(), 10);
  QVERIFY(!sem.tag(QStringLiteral("<LISTA_ANEXO>")));
  v.comAnexo = true;
  v.anexo = QStringLiteral("COTACAO.XLSX");
  TEntidade com = destinatario(42.0, v);
  QCOMPARE(com.ListaTags.count(), 11);
  const QString modelo = QStringLiteral(
      "<NUMERO_PROCESSO>|<NUMERO_ORDEM_COMPRA>|<NOME_COMPRADOR>|<E_MAIL_COMPRADOR>|<RAZAO_SOCIAL_EMPRESA>|"
      "<ENDERECO_EMPRESA>|<FONE_EMPRESA>|<RAZAO_SOCIAL_FORNECEDOR>|<NOME_VENDEDOR>|<LINK_COTACAO>|<LISTA_ANEXO>");
  // The supplier's value, which contains <NUMERO_PROCESSO>, comes out unchanged. The replacement
  // does not act again on text it has already put in.
  QCOMPARE(TF_Notify::SubstituiVariavelMensagem(com.ListaTags, modelo),
           QString("2024/7|2024/15|ANA|ana@x.example|MORVA|RUA 1|(41) 1|<NUMERO_PROCESSO> LTDA'); DELETE FROM "
                   "morva.notificacao; --|JOÃO|https://portal/x?token=a<b|COTACAO.XLSX"));
}

QTEST_GUILESS_MAIN(TestRegrasConvites)
#include "test_regras_convites.moc"
