#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel window("CORVANE");
  window.setWindowTitle("CORVANE");
  window.setAlignment(Qt::AlignCenter);
  window.showMaximized();
  return app.exec();
}
