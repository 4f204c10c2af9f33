/*
 * Provides a frameless modal error dialog. Every Translate overload reduces a failure to a
 * technical text and passes it to handle. Texts containing "CTB_ONLINE" take the accounting path:
 * the list is completed in the database, shown through a callback shared by all instances, and
 * then cleared. Other texts are translated by a database function when the session is alive, shown
 * in the memo, and kept as the technical text that the popup menu copies to the clipboard.
 */
#include "boundary/errors/TF_Erro.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>

#include <memory>

#include "boundary/shared/SharedRoutines.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/CommandGuard.h"

namespace {

// These sizes are shared by the painted pictures and the widget geometry below, so changing one
// moves both.
constexpr int kWidth = 460;
constexpr int kHeight = 190;
constexpr int kIconSide = 48;

// White, with a soft band down the left side behind the icon and a thin frame,
// so that the borderless window stands out on a white screen.
QPixmap backgroundPicture() {
  QPixmap pm(kWidth, kHeight);
  pm.fill(Qt::white);
  QPainter p(&pm);
  QLinearGradient band(0, 0, 90, 0);
  band.setColorAt(0.0, QColor(0xE4, 0xEC, 0xF6));
  band.setColorAt(1.0, Qt::white);
  p.fillRect(QRect(0, 0, 90, kHeight), band);
  p.setPen(QColor(0x9A, 0xA8, 0xBA));
  p.drawRect(QRect(0, 0, kWidth - 1, kHeight - 1));
  return pm;
}

// A red disc with a white exclamation mark.
QPixmap iconPicture() {
  QPixmap pm(kIconSide, kIconSide);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient disc(QPointF(18, 16), 34);
  disc.setColorAt(0.0, QColor(0xF0, 0x5A, 0x4A));
  disc.setColorAt(1.0, QColor(0xB8, 0x1E, 0x14));
  p.setBrush(disc);
  p.setPen(QPen(QColor(0x8C, 0x14, 0x0C), 1.2));
  p.drawEllipse(QRectF(2, 2, kIconSide - 4, kIconSide - 4));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  QPainterPath bar;
  bar.addRoundedRect(QRectF(kIconSide / 2.0 - 3.5, 10, 7, 19), 3, 3);
  p.drawPath(bar);
  p.drawEllipse(QPointF(kIconSide / 2.0, 35.5), 4, 4);
  return pm;
}

QString technicalText(const std::exception_ptr& e) {
  // A null exception gives an empty text. A DbError gives its own message, and any other exception
  // goes through messageOf.
  if (!e) return {};
  try {
    std::rethrow_exception(e);
  } catch (const morva::db::DbError& db) {
    return db.message();
  } catch (...) {
    return morva::ui::messageOf(e);
  }
}

TF_Erro::InconsistencyList& inconsistencyList() {
  // A function-local static, so every TF_Erro instance shares the list set by
  // setInconsistencyList.
  static TF_Erro::InconsistencyList show;
  return show;
}

// Runs statements of the module's own on the session, in one transaction: the
// session's open one is joined (and left open), else one is started and
// committed here.
void runStatementsInTransaction(const QStringList& statements) {
  const std::unique_ptr<morva::db::Query> q(morva::sessionQuery(nullptr));
  morva::db::Transaction tx(q->connection(), morva::db::Transaction::LeaveJoinedOpen);
  for (const QString& statement : statements) {
    q->setSql({statement});
    q->execSql();
  }
  // The commit happens only after every statement succeeded. When a transaction was joined, it
  // stays open for the session's owner.
  tx.commit();
}

}  // namespace

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("F_Erro"));
  setWindowTitle(tr("Mensagem"));
  // The frame is drawn in the background picture, which stands in for the missing window border.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setModal(true);
  setFixedSize(kWidth, kHeight);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  pal.setColor(QPalette::Base, Qt::white);
  setPalette(pal);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(0, 0, kWidth, kHeight);
  Image1->setPixmap(backgroundPicture());

  Image2 = new QLabel(this);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setGeometry(20, 22, kIconSide, kIconSide);
  Image2->setPixmap(iconPicture());

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  // With a width of 460 and a height of 190, the memo spans x 92 to 444 and y 18 to 138. That
  // leaves the bottom 52 pixels for the OK button at y 148.
  Memo1->setGeometry(92, 18, kWidth - 92 - 16, kHeight - 18 - 52);
  Memo1->setReadOnly(true);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
  QFont memoFont = Memo1->font();
  memoFont.setPointSizeF(memoFont.pointSizeF() + 1);
  Memo1->setFont(memoFont);

  SpeedButton1 = new QToolButton(this);
  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  SpeedButton1->setText(tr("&OK"));
  SpeedButton1->setAutoRaise(true);  // flat
  SpeedButton1->setCursor(Qt::PointingHandCursor);
  SpeedButton1->setFocusPolicy(Qt::NoFocus);
  SpeedButton1->setGeometry(kWidth - 16 - 88, kHeight - 16 - 26, 88, 26);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Copiarinformaestcnicas1 = new QAction(tr("Copiar informações técnicas"), this);
  Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
  Fechar1 = new QAction(tr("Fechar"), this);
  Fechar1->setObjectName(QStringLiteral("Fechar1"));
  // Enter in the memo closes the dialog.
  Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  // Fechar1 is added to the memo with WidgetWithChildrenShortcut, so Enter closes the dialog only
  // while focus is in the memo.
  Fechar1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  PopupMenu1->addAction(Copiarinformaestcnicas1);
  PopupMenu1->addAction(Fechar1);
  Memo1->addAction(Fechar1);
  connect(Memo1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { PopupMenu1->popup(Memo1->viewport()->mapToGlobal(pos)); });

  morva::ui::connectGuarded(SpeedButton1, &QToolButton::clicked, this, &TF_Erro::SpeedButton1Click);
  // The OK button and the Fechar menu item share one slot, which accepts the dialog.
  morva::ui::connectGuarded(Fechar1, &QAction::triggered, this, &TF_Erro::SpeedButton1Click);
  morva::ui::connectGuarded(Copiarinformaestcnicas1, &QAction::triggered, this,
                            &TF_Erro::Copiarinformaestcnicas1Click);
}

TF_Erro::~TF_Erro() = default;

void TF_Erro::showEvent(QShowEvent* event) {
  // Only shows requested by the program recentre the dialog. Spontaneous shows from the window
  // system, such as a restore, keep its position.
  if (!event->spontaneous()) {
    // Centred on the screen.
    if (QScreen* s = QGuiApplication::primaryScreen())
      move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    // Focus goes to the memo so its Enter shortcut works at once.
    Memo1->setFocus();
  }
  QDialog::showEvent(event);
}

void TF_Erro::SpeedButton1Click() { done(QDialog::Accepted); }

QString TF_Erro::technicalInformation() const {
  // The copied text is the shown message, a blank line, then the technical message, each under its
  // own header line.
  return QStringList{QStringLiteral("****** Mensagem Exibida ******"), Memo1->toPlainText(), QString(),
                     QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica}
      .join(u'\n');
}

void TF_Erro::setInconsistencyList(InconsistencyList show) { inconsistencyList() = std::move(show); }

void TF_Erro::Copiarinformaestcnicas1Click() { QGuiApplication::clipboard()->setText(technicalInformation()); }

QString TF_Erro::mensagemErro(const QString& tecnica) {
  const std::unique_ptr<morva::db::Query> q(
      morva::sessionQuery(nullptr, {QStringLiteral("select pkg_erro.mensagem_erro(:1) mensagem from dual")},
                          QStringLiteral("Q_MensagemErro")));
  // The parameter named "1" is the :1 placeholder in the SQL.
  q->paramByName(QStringLiteral("1")).setAsString(tecnica);
  q->open();
  // No row yields a null string, which translateMessage treats as no translation.
  return q->isEmpty() ? QString() : q->fieldByName(QStringLiteral("mensagem")).asString();
}

void TF_Erro::Translate(QObject* Sender, const std::exception_ptr& E) { handle(technicalText(E)); }

void TF_Erro::Translate(QObject* Sender, const std::exception& E) {
  const auto* db = dynamic_cast<const morva::db::DbError*>(&E);
  // Non-database exceptions contribute their what() text, read as UTF-8.
  handle(db ? db->message() : QString::fromUtf8(E.what()));
}

void TF_Erro::Translate(const morva::ui::Failure& failure) {
  // A captured exception takes precedence over the plain message of the failure.
  handle(failure.exception ? technicalText(failure.exception) : failure.message);
}

void TF_Erro::handle(const QString& message) {
  // The match is case-sensitive, so only the exact upper-case marker takes the accounting path.
  if (message.contains(QLatin1String("CTB_ONLINE"), Qt::CaseSensitive)) showAccountingInconsistencies();
  else translateMessage(message);
}

void TF_Erro::translateMessage(const QString& message) {
  sMensagemTecnica = message;
  QString shown;
  // A lost session cannot translate the message either.
  if (morva::sessionLost()) {
    shown = tr("A conexão com o banco de dados foi perdida. Verifique a rede e tente novamente; "
               "o que não foi gravado precisa ser informado outra vez.");
  } else try {
    shown = mensagemErro(message);
  } catch (const std::exception& e) {
    qWarning("morva: the error message could not be translated: %s", e.what());
  } catch (...) {
    qWarning("morva: the error message could not be translated");
  }
  // Without a translation the user reads the technical text itself.
  if (shown.isEmpty()) shown = message;
  Memo1->setPlainText(shown);
  Memo1->moveCursor(QTextCursor::Start);
  // A failure raised while the dialog is open replaces both the memo text and the stored technical
  // text without a second exec.
  if (isVisible()) return;  // a failure raised while the dialog is open only updates it
  exec();
}

void TF_Erro::showAccountingInconsistencies() {
  // 1. The accounting routines complete the list of the failing operation.
  runStatementsInTransaction({QStringLiteral("CALL pkg_inconsistencia_contabil.grava_inconsistencia()")});

  // 2. Show it when it has rows; 3. the form lives for this call only; 4. the
  // list is emptied whatever happened, before a failure goes on.
  std::exception_ptr failure;
  try {
    // An empty list callback is skipped. A throw from the callback is held so that clearing still
    // runs.
    if (const InconsistencyList show = inconsistencyList()) show();
  } catch (...) {
    failure = std::current_exception();
  }
  try {
    runStatementsInTransaction({QStringLiteral("CALL pkg_inconsistencia_contabil.zera_inconsistencia()"),
                      QStringLiteral("DELETE FROM morva_fis.inconsistencia_contabilizacao")});
  } catch (...) {
    // A clearing failure propagates only when the callback succeeded. When both fail, the clearing
    // failure is logged and the callback's exception is rethrown below.
    if (!failure) throw;
    qWarning("morva: the accounting inconsistencies could not be cleared: %s",
             qUtf8Printable(morva::ui::messageOf(std::current_exception())));
  }
  if (failure) std::rethrow_exception(failure);
}
