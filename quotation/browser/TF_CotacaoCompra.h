#pragma once
#include <QDialog>

// "Compra de Suprimentos": the browser of purchase processes, the screen the
// host opens through the module's entry point.
class TF_CotacaoCompra : public QDialog {
  Q_OBJECT
public:
  explicit TF_CotacaoCompra(QWidget* parent = nullptr);

protected:
  void changeEvent(QEvent* e) override;

private:
  void retranslate();
};
