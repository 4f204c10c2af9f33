// Switching the language re-translates open forms through their text tables,
// and Qt's standard button texts follow the language.
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "platform/i18n/FormTexts.h"
#include "platform/i18n/LanguageDispatcher.h"

using namespace morva::i18n;

namespace {

// Looks texts up in the context "morva::ui::DialogService", so they change only with the
// translators installed for the active language.
QString txt(const char* text) { return QCoreApplication::translate("morva::ui::DialogService", text); }

// A small open form whose texts are bound the way the module's forms bind theirs.
struct Form {
  QWidget window;
  QLabel* label;
  QPushButton* button;
  QComboBox* combo;
  FormTexts* texts;
  QString columnTitle;
  QDialogButtonBox* box;
  // Every widget and the FormTexts table are children of window, so they live exactly as long as
  // the Form.
  Form() {
    auto* l = new QVBoxLayout(&window);
    label = new QLabel(&window);
    button = new QPushButton(&window);
    combo = new QComboBox(&window);
    box = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::Cancel, &window);
    l->addWidget(label);
    l->addWidget(button);
    l->addWidget(combo);
    l->addWidget(box);
    texts = new FormTexts(&window);
    // Each binding takes a function rather than a string, so it can be called again to give the
    // text in whatever language is then active.
    texts->caption(&window, [] { return txt("Confirmação"); });
    texts->caption(label, [] { return txt("Erro"); });
    texts->hint(button, [] { return txt("Aviso"); });
    texts->items(combo, [] { return QStringList{txt("Erro"), txt("Aviso"), txt("Informação")}; });
    // onRetranslate runs its callback on each retranslation; it serves texts kept in plain members
    // rather than in widgets.
    texts->onRetranslate([this] { columnTitle = txt("Informação"); });
    texts->message("IDS_0", [] { return txt("Aviso"); });
  }
};

}  // namespace

class TestLanguage : public QObject {
  Q_OBJECT
private slots:
  void switchingRetranslatesAnOpenForm_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("expected");  // title, label, hint, combo item 1, column, IDS_0, Yes, Cancel
    // Languages are passed as plain ints. 7 matches none of them, so its row expects the
    // Portuguese texts.
    QTest::newRow("English") << 3
                             << QStringList{"Confirmation", "Error", "Warning", "Warning", "Information",
                                            "Warning", "&Yes", "Cancel"};
    QTest::newRow("Spanish") << 2
                             << QStringList{"Confirmación", "Error", "Advertencia", "Advertencia", "Información",
                                            "Advertencia", "&Sí", "Cancelar"};
    QTest::newRow("out of range is Portuguese")
        << 7 << QStringList{"Confirmação", "Erro", "Aviso", "Aviso", "Informação", "Aviso", "&Sim", "Cancelar"};
  }
  void switchingRetranslatesAnOpenForm() {
    QFETCH(int, language);
    QFETCH(QStringList, expected);
    LanguageDispatcher dispatcher;
    Form f;
    f.window.show();
    // Selects the second item, so the test can see that refilling the combo on a switch keeps the
    // selection.
    f.combo->setCurrentIndex(1);
    const auto read = [&f] {
      return QStringList{f.window.windowTitle(), f.label->text(), f.button->toolTip(), f.combo->currentText(),
                         f.columnTitle, f.texts->message("IDS_0"),
                         f.box->button(QDialogButtonBox::Yes)->text(),
                         f.box->button(QDialogButtonBox::Cancel)->text()};
    };
    const QStringList portuguese{"Confirmação", "Erro", "Aviso", "Aviso", "Informação", "Aviso", "&Sim", "Cancelar"};
    // Before any switch the form shows Portuguese, including the Yes and Cancel texts of Qt's
    // button box.
    QCOMPARE(read(), portuguese);

    dispatcher.setActiveLanguage(language);  // no event loop turn: the switch is complete on return
    QCOMPARE(read(), expected);
    // The combo's items were replaced with translated ones, yet index 1 is still selected.
    QCOMPARE(f.combo->currentIndex(), 1);

    dispatcher.setActiveLanguage(Portuguese);
    QCOMPARE(read(), portuguese);
  }

  void changeSignalAndRange() {
    LanguageDispatcher d;
    // instance() returns the dispatcher just constructed, and the free activeLanguage() reads the
    // same value.
    QCOMPARE(LanguageDispatcher::instance(), &d);
    QSignalSpy spy(&d, &LanguageDispatcher::activeLanguageChanged);
    d.setActiveLanguage(English);
    d.setActiveLanguage(English);  // no change, no signal
    // 0 is outside the range, so the language falls back to Portuguese. That is a change from
    // English and emits the second signal.
    d.setActiveLanguage(0);
    QCOMPARE(d.activeLanguage(), int(Portuguese));
    QCOMPARE(activeLanguage(), int(Portuguese));
    // Two signals were emitted, English then Portuguese; the repeated English call emitted none.
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), int(English));
  }

  // A table outlives widgets it names: their bindings are dropped.
  void destroyedTargetsAreSkipped() {
    LanguageDispatcher d;
    QWidget owner;
    FormTexts texts(&owner);
    auto* label = new QLabel(&owner);
    texts.caption(label, [] { return txt("Erro"); });
    delete label;
    d.setActiveLanguage(English);
    // Retranslating after the label is deleted must not touch it, and a message key never bound
    // gives an empty string.
    texts.retranslate();
    QCOMPARE(texts.message("IDS_9"), QString());
  }

  // A descendant form rebinding a caption its base bound keeps its own text
  // through language changes.
  void rebindingReplacesTheFormerText() {
    LanguageDispatcher d;
    QWidget owner;
    FormTexts texts(&owner);
    auto* button = new QPushButton(&owner);
    texts.caption(button, [] { return txt("Erro"); });
    // The second binding of the same target replaces the first, so the switch shows the
    // translation of "Aviso".
    texts.caption(button, [] { return txt("Aviso"); });
    d.setActiveLanguage(English);
    QCOMPARE(button->text(), QString("Warning"));
  }

  void dispatcherGoneMeansPortuguese() {
    {
      LanguageDispatcher d;
      d.setActiveLanguage(Spanish);
      QCOMPARE(txt("Aviso"), QString("Advertencia"));
    }
    // Once the dispatcher is destroyed, none is registered and the language reads as Portuguese.
    QCOMPARE(LanguageDispatcher::instance(), nullptr);
    QCOMPARE(activeLanguage(), int(Portuguese));
    QCOMPARE(txt("Aviso"), QString("Aviso"));  // its translators left with it
  }
};

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
