// Soak test of the results window: thousands of slider moves, scenario switches, box
// toggles, list picks and re-activations, alternating mechanisms and topics, offscreen
// with real painting. No action may end in an error box, and heap in use must not grow
// from the end of the first thousand steps to the end of the last; the figures are
// printed for the record.
//
// The heap in use depends on what the window shows (a 2500-step run holds 25 times the
// points of a 100-step one), so it is always measured with the window in one fixed
// state: travel topic 1 freshly shown (100-step start-up, every box checked).
#include "records/params.h"
#include "records/topics.h"
#include "qtest_main.h"
#include "results/Unit6.h"
#include "ui/messages.h"
#include "ui/registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <QSlider>

#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define KOLVERA_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KOLVERA_SANITIZED 1
#endif
#endif

using namespace kolvera;

namespace {

std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * 4; // pages of 4 KiB
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void thousandsOfActionsDoNotGrowMemory() {
        int errors = 0;
        ui::setMessageInterceptor([&](const ui::MessageRecord&) { ++errors; });
        TForm6 form;
        ui::windows().form6 = &form;

        auto* slider = form.findChild<QSlider*>(QStringLiteral("TrackBar1"));
        QList<QRadioButton*> radios;
        for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3"})
            radios << form.findChild<QRadioButton*>(QLatin1String(name));
        QList<QCheckBox*> boxes;
        for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"})
            boxes << form.findChild<QCheckBox*>(QLatin1String(name));
        QList<QComboBox*> lists;
        for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"})
            lists << form.findChild<QComboBox*>(QLatin1String(name));
        QVERIFY(slider && radios.size() == 3 && boxes.size() == 4 && lists.size() == 4);

#ifdef KOLVERA_SANITIZED
        const int total = 1200; // the sanitizers' allocator makes each step far slower
#else
        const int total = 4000;
#endif
        const int firstBlock = 1000;
        std::mt19937 rng(17);
        std::size_t heapAfterFirst = 0;
        long rssAfterFirst = 0;

        auto showMechanism = [&](int step) {
            form.hide();
            const int topic = 1 + step % kTopicCount;
            if ((step / 7) % 2 == 0) {
                TravelTopicParams = convertTravelTopic(topic);
                InputMode = InputModeValue::TravelTopic;
            } else {
                HoistWorkParams = convertHoistTopic(topic);
                InputMode = InputModeValue::HoistTopic;
            }
            form.showModeless();
        };
        showMechanism(0);

        // The fixed state in which the heap is measured.
        auto measure = [&] {
            form.hide();
            TravelTopicParams = convertTravelTopic(1);
            InputMode = InputModeValue::TravelTopic;
            form.showModeless();
            QCoreApplication::processEvents();
            return heapInUse();
        };
        std::vector<std::size_t> samples; // in the fixed state, every 500 steps from firstBlock

        for (int step = 1; step <= total; ++step) {
            switch (rng() % 6) {
            case 0:
                slider->setValue(1 + static_cast<int>(rng() % 25));
                break;
            case 1: {
                QRadioButton* r = radios[static_cast<int>(rng() % 3)];
                if (r->isVisible())
                    r->click();
                break;
            }
            case 2:
                boxes[static_cast<int>(rng() % 4)]->click();
                break;
            case 3: {
                QComboBox* list = lists[static_cast<int>(rng() % 4)];
                if (list->isVisible() && list->isEnabled() && list->count() > 0) {
                    list->setCurrentIndex(static_cast<int>(rng() % list->count()));
                    emit list->activated(list->currentIndex());
                }
                break;
            }
            case 4:
                // Hidden and shown again: the show steps and the activation reset and run.
                form.hide();
                form.showModeless();
                break;
            case 5:
                if (step % 50 == 5)
                    showMechanism(step);
                else
                    slider->setValue(slider->value() % 25 + 1);
                break;
            }
            QCoreApplication::processEvents(); // paints the chart offscreen
            if (step == firstBlock) {
                heapAfterFirst = measure();
                rssAfterFirst = residentKiB();
            }
            if (step > firstBlock && step % 500 == 0)
                samples.push_back(measure());
        }
        const std::size_t heapEnd = measure();
        const long rssEnd = residentKiB();
        std::printf("soak: %d steps, %d error boxes; heap in use after %d: %zu KiB, at the end: "
                    "%zu KiB; resident %ld KiB -> %ld KiB; growth every 500 steps (bytes):",
                    total, errors, firstBlock, heapAfterFirst / 1024, heapEnd / 1024, rssAfterFirst,
                    rssEnd);
        for (std::size_t sample : samples)
            std::printf(" %lld",
                        static_cast<long long>(sample) - static_cast<long long>(heapAfterFirst));
        std::printf("\n");
        ui::setMessageInterceptor({});
        ui::windows() = ui::Windows{};
        form.hide();
        // No action ends in an error box: every record the soak shows computes cleanly.
        QCOMPARE(errors, 0);
#ifndef KOLVERA_SANITIZED
        // Measured in the fixed state, the heap after the last step differs from the one
        // after the first thousand by at most about 13 KiB either way (the same seed every
        // time; Qt's caches come and go). 128 KiB over the 3000 steps between is 44 bytes
        // a step: a leak of 200 bytes an action (about 590 KiB here) fails it several
        // times over.
        const std::size_t allowance = 128 * 1024;
        QVERIFY2(
            heapEnd <= heapAfterFirst + allowance,
            qPrintable(
                QStringLiteral("heap grew from %1 to %2 bytes").arg(heapAfterFirst).arg(heapEnd)));
#endif
    }
};

KOLVERA_QTEST_MAIN(TestSoak)
#include "test_soak.moc"
