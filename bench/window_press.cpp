// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The time from a click on the Calculate button to the output box having
// painted the new line, in the real main window on the offscreen platform.
// Prints the median and the 90th percentile over 1000 presses, in ms.
#include "app/form1.h"
#include "runtime/host/host_registry.h"
#include "runtime/host/host_shell.h"
#include "runtime/qt/form_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

class SilentMessageBoxes final : public runtime::MessageBoxes
{
    int show(std::string_view, int, std::optional<std::string_view>, runtime::FormBase*) override
    {
        return Ok;
    }
};

class PaintCounter final : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SilentMessageBoxes boxes;
    runtime::HostRegistry registry;
    runtime::HostShell shell;
    runtime::qt::FormWindows forms(boxes);
    app::Form1 form1(
        runtime::Services { { "Quomira100", 1, 0, 0 }, boxes, registry, shell, forms });
    form1.form().show();
    QWidget& form = *runtime::qt::formWindow(form1.form()).window();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    form.findChild<QLineEdit*>("R")->setText("0.05");
    form.findChild<QLineEdit*>("A")->setText("1000");
    auto* years = form.findChild<QLineEdit*>("Y");
    auto* button = form.findChild<QPushButton*>("Command1");
    QWidget* output = form.findChild<QWidget*>("Picture1");
    PaintCounter counter;
    output->installEventFilter(&counter);

    std::vector<double> times;
    for (int press = 0; press < 1100; ++press) {
        years->setText(QString::number(press % 100 + 1));
        QCoreApplication::processEvents();
        const int before = counter.paints;
        const auto start = std::chrono::steady_clock::now();
        QTest::mouseClick(button, Qt::LeftButton);
        while (counter.paints == before)
            QCoreApplication::processEvents();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        if (press >= 100) // the first presses warm up
            times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    std::printf("%.4f %.4f\n", times[times.size() / 2], times[times.size() * 9 / 10]);
    return 0;
}
