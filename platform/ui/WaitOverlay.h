#pragma once
// The wait overlay: a semi-transparent panel with a message and an animated
// indicator laid over a form while long work runs.
#include <QBasicTimer>
#include <QColor>
#include <QPointer>
#include <QWidget>

class QLabel;

namespace morva::ui {

// A small animated "busy" indicator (a ring of fading spokes), painted in the
// widget's text colour and centred in its rectangle.
class BusyIndicator : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
  explicit BusyIndicator(QWidget* parent = nullptr);

  QString caption() const { return m_caption; }
  void setCaption(const QString& caption);
  void setLooping(bool looping) { m_looping = looping; }
  bool isLooping() const { return m_looping; }
  void start();
  void stop();
  bool isRunning() const { return m_timer.isActive(); }

  QSize sizeHint() const override { return {48, 48}; }

protected:
  void paintEvent(QPaintEvent*) override;
  void timerEvent(QTimerEvent* e) override;

private:
  QBasicTimer m_timer;
  QString m_caption;
  int m_frame = 0;
  bool m_looping = true;
};

class WaitOverlay : public QWidget {
  Q_OBJECT
public:
  explicit WaitOverlay(QWidget* parent = nullptr);
  ~WaitOverlay() override;

  // Lays the overlay exactly over owner (same screen position and size) and
  // shows it at once without waiting: transparency 0 (transparent) .. 255
  // (opaque), the message on the panel, the panel in the given colour. The
  // overlay follows the owner's size until it is hidden. With no owner it
  // becomes a frameless window where it stands.
  void showOver(QWidget* owner, const QString& message, int transparency, const QColor& colour);

  QLabel* messagePanel() const { return m_panel; }
  BusyIndicator* indicator() const { return m_indicator; }
  QString message() const;

  static constexpr int kIndicatorHeight = 48;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  void applyLook();
  void layoutChildren();

  QLabel* m_panel = nullptr;
  BusyIndicator* m_indicator = nullptr;
  QPointer<QWidget> m_owner;
  int m_transparency = 170;
  QColor m_colour = Qt::black;
};

}  // namespace morva::ui
