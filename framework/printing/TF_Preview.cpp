/*
 * Builds the preview dialog: a white tool bar with exit, print, four page buttons, a page-number
 * box, a zoom list and a status label, above a report Viewer. A context menu holds actions with
 * window-wide shortcuts. Pages are made lazily by GeraRelatorio, guarded by the Executed flag that
 * setReport clears; page buttons, printing and the page box call it first. An event filter makes
 * the page box the keyboard hub: it makes the pages on focus-in, jumps to the typed page on
 * focus-out or Enter, and turns navigation keys into viewer scrolling and paging. Viewer signals
 * keep the page box and status label in step.
 */
#include "framework/printing/TF_Preview.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/report/Report.h"
#include "platform/report/Viewer.h"
#include "platform/ui/BusyScopes.h"
#include "platform/ui/WaitOverlay.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/DialogService.h"

using morva::report::Viewer;
using morva::ui::connectGuarded;

namespace {

// SP_CustomBase serves as "no icon", so text-only buttons get none. NoFocus keeps a click from
// taking focus away from the page box, which would otherwise trigger its focus-out page jump.
QToolButton* toolButton(QWidget* parent, const QString& name, QStyle::StandardPixmap icon = QStyle::SP_CustomBase) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setAutoRaise(true);
  b->setFocusPolicy(Qt::NoFocus);
  if (icon != QStyle::SP_CustomBase) b->setIcon(parent->style()->standardIcon(icon));
  return b;
}

// Zoom list entries, in order.
enum ZoomEntry { PageWidth, WholePage, NormalSize, Z10, Z25, Z50, Z75, Z100, Z150 };

}  // namespace

TF_Preview::TF_Preview(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("F_Preview"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);
  resize(900, 700);
  m_texts = new morva::i18n::FormTexts(this);

  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("Panel_ToolBar"));
  bar->setAutoFillBackground(true);
  QPalette pal = bar->palette();
  pal.setColor(QPalette::Window, Qt::white);
  bar->setPalette(pal);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(4, 4, 4, 4);

  B_Sair = toolButton(bar, QStringLiteral("B_Sair"), QStyle::SP_DialogCloseButton);
  B_Imprime = toolButton(bar, QStringLiteral("B_Imprime"));
  for (QToolButton* b : {B_Sair, B_Imprime}) {
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumSize(70, 26);
  }
  SpeedButton3 = toolButton(bar, QStringLiteral("SpeedButton3"), QStyle::SP_MediaSkipBackward);
  SpeedButton4 = toolButton(bar, QStringLiteral("SpeedButton4"), QStyle::SP_MediaSeekBackward);
  SpeedButton5 = toolButton(bar, QStringLiteral("SpeedButton5"), QStyle::SP_MediaSeekForward);
  SpeedButton6 = toolButton(bar, QStringLiteral("SpeedButton6"), QStyle::SP_MediaSkipForward);

  auto* pageLabel = new QLabel(bar);
  pageLabel->setObjectName(QStringLiteral("Label1"));
  NumEdit1 = new QLineEdit(bar);
  NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
  // Only whole numbers from 1 to 999999 can be typed; a number beyond the last page is still
  // passed to the viewer as typed.
  NumEdit1->setValidator(new QIntValidator(1, 999999, NumEdit1));
  NumEdit1->setAlignment(Qt::AlignRight);
  NumEdit1->setFixedWidth(60);
  pageLabel->setBuddy(NumEdit1);
  auto* zoomLabel = new QLabel(bar);
  zoomLabel->setObjectName(QStringLiteral("Label2"));
  AdrockComboBox1 = new QComboBox(bar);
  AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
  zoomLabel->setBuddy(AdrockComboBox1);
  L_Status = new QLabel(bar);
  L_Status->setObjectName(QStringLiteral("L_Status"));

  row->addWidget(B_Sair);
  row->addWidget(B_Imprime);
  row->addSpacing(12);
  for (QToolButton* b : {SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6}) row->addWidget(b);
  row->addSpacing(12);
  row->addWidget(pageLabel);
  row->addWidget(NumEdit1);
  row->addSpacing(12);
  row->addWidget(zoomLabel);
  row->addWidget(AdrockComboBox1);
  row->addSpacing(12);
  row->addWidget(L_Status, 1);

  ppViewer1 = new Viewer(this);
  ppViewer1->setFocusPolicy(Qt::ClickFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(ppViewer1, 1);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  // Each action is added to the dialog as well as the menu, so its shortcut works anywhere in the
  // window while the menu is closed.
  auto action = [this](const QString& name, const QKeySequence& key) {
    auto* a = new QAction(this);
    a->setObjectName(name);
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
    PopupMenu1->addAction(a);
    return a;
  };
  Imprime1 = action(QStringLiteral("Imprime1"), QKeySequence(Qt::CTRL | Qt::Key_P));
  Irparapgina1 = action(QStringLiteral("Irparapgina1"), QKeySequence(Qt::CTRL | Qt::Key_G));
  Zoom1 = action(QStringLiteral("Zoom1"), QKeySequence(Qt::CTRL | Qt::Key_Z));
  Sair1 = action(QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape));
  // A right click on the dialog pops PopupMenu1 at that point, mapped to screen coordinates.
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, PopupMenu1,
          [this](const QPoint& pos) { PopupMenu1->popup(mapToGlobal(pos)); });

  // Texts.
  auto& t = *m_texts;
  t.caption(this, [] { return tr("Visualização"); });
  t.caption(B_Sair, [] { return tr("&Sair"); });
  t.hint(B_Sair, [] { return tr("Fechar a janela"); });
  t.caption(B_Imprime, [] { return tr("&Imprime"); });
  t.hint(B_Imprime, [] { return tr("Imprimir o relatório"); });
  t.hint(SpeedButton3, [] { return tr("Primeira página"); });
  t.hint(SpeedButton4, [] { return tr("Página anterior"); });
  t.hint(SpeedButton5, [] { return tr("Próxima página"); });
  t.hint(SpeedButton6, [] { return tr("Última página"); });
  t.hint(NumEdit1, [] { return tr("Ir para a página ..."); });
  t.caption(pageLabel, [] { return tr("Paginação"); });
  t.hint(AdrockComboBox1, [] { return tr("Zoom"); });
  t.caption(zoomLabel, [] { return tr("Zoom"); });
  // The order of these nine entries must match ZoomEntry, since AdrockComboBox1Change and
  // showEvent treat row indices as ZoomEntry values.
  t.items(AdrockComboBox1, [] {
    return QStringList{tr("Largura da Página"), tr("Página Inteira"), tr("Tamanho Normal"), QStringLiteral("10%"),
                       QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                       QStringLiteral("150%")};
  });
  t.caption(Imprime1, [] { return tr("Imprime"); });
  t.caption(Irparapgina1, [] { return tr("Ir para página ..."); });
  t.caption(Zoom1, [] { return tr("Zoom"); });
  t.caption(Sair1, [] { return tr("Sair"); });

  // Commands.
  connectGuarded(B_Sair, &QToolButton::clicked, this, &TF_Preview::B_SairClick);
  connectGuarded(Sair1, &QAction::triggered, this, &TF_Preview::B_SairClick);
  connectGuarded(B_Imprime, &QToolButton::clicked, this, &TF_Preview::B_ImprimeClick);
  connectGuarded(Imprime1, &QAction::triggered, this, &TF_Preview::B_ImprimeClick);
  // Ctrl+G only focuses and selects the box; the focus-in filter then makes the pages, and Enter
  // or leaving the box performs the jump.
  connectGuarded(Irparapgina1, &QAction::triggered, this, [this] {
    NumEdit1->setFocus();
    NumEdit1->selectAll();
  });
  connectGuarded(Zoom1, &QAction::triggered, this, [this] {
    AdrockComboBox1->setFocus();
    AdrockComboBox1->showPopup();
  });
  // Each page button makes the pages first, so navigation works even if the page box never had the
  // focus.
  connectGuarded(SpeedButton3, &QToolButton::clicked, this, [this] { GeraRelatorio(); ppViewer1->firstPage(); });
  connectGuarded(SpeedButton4, &QToolButton::clicked, this, [this] { GeraRelatorio(); ppViewer1->priorPage(); });
  connectGuarded(SpeedButton5, &QToolButton::clicked, this, [this] { GeraRelatorio(); ppViewer1->nextPage(); });
  connectGuarded(SpeedButton6, &QToolButton::clicked, this, [this] { GeraRelatorio(); ppViewer1->lastPage(); });
  // activated is emitted only for a user's choice, not for setCurrentIndex in showEvent, so
  // showing the dialog does not run this slot.
  connectGuarded(AdrockComboBox1, &QComboBox::activated, this, &TF_Preview::AdrockComboBox1Change);
  // The box follows the viewer whenever the page changes, whichever control changed it.
  connect(ppViewer1, &Viewer::pageChanged, this, &TF_Preview::showPageNumber);
  connect(ppViewer1, &Viewer::statusTextChanged, L_Status, &QLabel::setText);

  NumEdit1->installEventFilter(this);
}

TF_Preview::~TF_Preview() = default;

void TF_Preview::setReport(morva::report::Report* report) {
  // The dialog keeps only the pointer and never deletes the report.
  m_report = report;
  // Clearing Executed and the viewer's document makes the next GeraRelatorio prepare this report.
  Executed = false;
  ppViewer1->setDocument(nullptr);
}

void TF_Preview::Execute(morva::report::Report* report) {
  setReport(report);
  // exec blocks until the dialog closes; no pages are made here.
  exec();
}

void TF_Preview::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Executed follows whether the viewer already holds a document, so an existing document is not
  // prepared again.
  Executed = ppViewer1->document() != nullptr;
  // Each show starts at page-width zoom unless the report asks for its own zoom.
  AdrockComboBox1->setCurrentIndex(PageWidth);
  ppViewer1->setZoomMode(Viewer::PageWidth);
  if (m_report && m_report->previewZoom() > 0) {  // a report that asks for its own zoom
    ppViewer1->setZoomPercent(m_report->previewZoom());
    // The zoom is a percentage matched against the list texts. A value such as 80 gives "80%",
    // which is not in the list; findText then returns -1 and the list shows no entry, while the
    // viewer still uses 80%.
    AdrockComboBox1->setCurrentIndex(AdrockComboBox1->findText(QString::number(m_report->previewZoom()) + u'%'));
  }
  // Focusing the page box is what fires the filter's first GeraRelatorio.
  NumEdit1->setFocus();
}

void TF_Preview::GeraRelatorio() {
  // Executed is set before preparing, so a missing or failing report is not retried on every later
  // call until setReport clears it.
  if (Executed) return;
  Executed = true;
  if (!m_report) return;
  morva::ui::BusyCursor busy;
  ppViewer1->setDocument(m_report->prepare());
}

QPrinter* TF_Preview::printer() {
  // Created with high resolution on first use and kept, so the printer dialog reopens with the
  // last settings.
  if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return m_printer.get();
}

void TF_Preview::B_SairClick() { close(); }

void TF_Preview::B_ImprimeClick() {
  GeraRelatorio();
  if (!ppViewer1->document()) return;
  QPrinter* p = printer();
  // The range is reset to all pages each time, for example 1 to 12 for a 12-page report, whatever
  // was chosen last time.
  p->setFromTo(1, ppViewer1->pageCount());
  p->setPrintRange(QPrinter::AllPages);
  // Cancelling the printer dialog prints nothing.
  if (!morva::ui::dialogs().printerSetup(p)) return;
  morva::ui::BusyCursor busy;
  ppViewer1->print(p);
}

void TF_Preview::AdrockComboBox1Change() {
  switch (AdrockComboBox1->currentIndex()) {
    case PageWidth: ppViewer1->setZoomMode(Viewer::PageWidth); break;
    case WholePage: ppViewer1->setZoomMode(Viewer::WholePage); break;
    // NormalSize and Z100 both mean 100%.
    case NormalSize:
    case Z100: ppViewer1->setZoomPercent(100); break;
    case Z10: ppViewer1->setZoomPercent(10); break;
    case Z25: ppViewer1->setZoomPercent(25); break;
    case Z50: ppViewer1->setZoomPercent(50); break;
    case Z75: ppViewer1->setZoomPercent(75); break;
    case Z150: ppViewer1->setZoomPercent(150); break;
    default: break;
  }
  // Focus returns to the page box, so its keys keep navigating after a zoom change.
  NumEdit1->setFocus();
}

void TF_Preview::VaiParaPagina() {
  GeraRelatorio();
  bool ok = false;
  // Empty or non-numeric text leaves the page as it is; showPageNumber then overwrites the box
  // with the current page.
  const int page = NumEdit1->text().toInt(&ok);
  if (ok && page != ppViewer1->pageNumber()) ppViewer1->setPageNumber(page);
  showPageNumber();
}

void TF_Preview::showPageNumber() {
  // The box is left blank while the viewer reports a page number of 0 or less.
  NumEdit1->setText(ppViewer1->pageNumber() > 0 ? QString::number(ppViewer1->pageNumber()) : QString());
}

bool TF_Preview::eventFilter(QObject* watched, QEvent* event) {
  if (watched == NumEdit1) {
    if (event->type() == QEvent::FocusIn) {
      // The pages are made when the page box first gets the focus.
      morva::ui::runGuarded([this] { GeraRelatorio(); }, NumEdit1);
    } else if (event->type() == QEvent::FocusOut) {
      morva::ui::runGuarded([this] { VaiParaPagina(); }, NumEdit1);
    } else if (event->type() == QEvent::KeyPress) {
      bool handled = false;
      // A key that pageBoxKey handles is consumed, so the line edit does not also act on it; other
      // keys, such as digits, reach the box.
      morva::ui::runGuarded([&] { handled = pageBoxKey(static_cast<QKeyEvent*>(event)); }, NumEdit1);
      if (handled) return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool TF_Preview::pageBoxKey(QKeyEvent* key) {
  const bool ctrl = key->modifiers() & Qt::ControlModifier;
  Viewer* v = ppViewer1;
  switch (key->key()) {
    case Qt::Key_Up: v->scrollVertical(-1); return true;
    case Qt::Key_Down: v->scrollVertical(1); return true;
    case Qt::Key_Left: v->scrollHorizontal(-1); return true;
    case Qt::Key_Right: v->scrollHorizontal(1); return true;
    case Qt::Key_PageUp:
      // Page Up at the top of page 3 goes to page 2 and shows its bottom; on page 1 it only
      // scrolls ten steps.
      if (v->atTop() && v->pageNumber() > 1) {
        v->priorPage();
        v->showBottom();
      } else {
        v->scrollVertical(-10);
      }
      return true;
    case Qt::Key_PageDown:
      // Page Down on the last page, or away from the bottom, only scrolls ten steps.
      if (v->atBottom() && v->pageNumber() < v->pageCount()) v->nextPage();
      else v->scrollVertical(10);
      return true;
    case Qt::Key_Home:
      if (ctrl) v->firstPage();
      else v->showTop();
      return true;
    case Qt::Key_End:
      if (ctrl) v->lastPage();
      else v->showBottom();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      VaiParaPagina();
      return true;
    // Unlisted keys return false and reach the line edit through the base filter.
    default: return false;
  }
}
