// A small window to drag a file from, for the end-to-end tests, as from a file manager: a press
// of the left button in it starts dragging the file named on the command line.

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

#include <utility>

namespace {

class DragSource final : public QWidget {
public:
    explicit DragSource(QUrl file) : file_(std::move(file)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            return;
        }
        auto* mime = new QMimeData;
        mime->setUrls({file_});
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        drag->exec(Qt::CopyAction | Qt::LinkAction);
    }

private:
    QUrl file_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        return 2;
    }
    DragSource window(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    window.setWindowTitle(QStringLiteral("drag source"));
    window.setGeometry(100, 700, 150, 150);
    window.show();
    return QApplication::exec();
}
