// The workbench following FlightGear, with a stand-in sending packets on this
// machine: before the first packet the side panel waits for FlightGear and the
// aircraft has no power; a packet makes it live and sets the gauges' tokens;
// silence shows "link lost" with the values kept, and the next packet resumes
// by itself, also once the module has been read again. The side panel lists
// what FlightGear cannot carry.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QListWidget>
#include <QTest>

#include "flightgear_group.h"
#include "link_fields.h"
#include "panel_session.h"
#include "simulator_variables.h"
#include "workbench_window.h"

using orrin::workbench::FlightGearGroup;
using orrin::workbench::PanelSession;
using orrin::workbench::WorkbenchWindow;
namespace test = orrin::flightgear::test;

class FlightGearWindowTest : public QObject {
    Q_OBJECT
   private slots:
    void follows_the_stream_through_waiting_live_and_lost();

   private:
    void send(const std::map<std::string_view, double>& values);
    static constexpr uint16_t kPort = 45610;
};

void FlightGearWindowTest::send(const std::map<std::string_view, double>& values) {
    const std::string packet = test::packet_of(test::fields_with(values));
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(kPort);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sendto(fd, packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    close(fd);
}

void FlightGearWindowTest::follows_the_stream_through_waiting_live_and_lost() {
    PanelSession session(ORRIN_MODULE_PATH, ORRIN_SAMPLE_AIRCRAFT);
    orrin::flightgear::LinkAddress address;
    address.stream_port = kPort;
    session.follow_flightgear(address);
    QVERIFY(!session.flight().loaded());
    WorkbenchWindow window(session);
    window.resize(1400, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    FlightGearGroup* group = window.flightgear_group();
    QVERIFY(group != nullptr);

    QCOMPARE(group->state_text(), QString("waiting for FlightGear on 127.0.0.1:%1").arg(kPort));
    QCOMPARE(session.host().tokens().number(ORRIN_TOKEN_MAIN_BUS_VOLTS), 0.0);  // unpowered
    const auto* not_carried = group->findChild<QListWidget*>();
    QVERIFY(not_carried != nullptr);
    QVERIFY(!not_carried->findItems("62 true-airspeed ring setting", Qt::MatchStartsWith).isEmpty());

    const std::map<std::string_view, double> flying = {
        {"/systems/electrical/volts", 28.0},
        {"/instrumentation/airspeed-indicator/indicated-speed-kt", 97.0}};
    send(flying);
    QTRY_COMPARE(group->state_text(), QString("live"));
    QCOMPARE(session.host().tokens().number(ORRIN_TOKEN_INDICATED_AIRSPEED_KT), 97.0);
    QCOMPARE(session.host().tokens().number(ORRIN_TOKEN_MAIN_BUS_VOLTS), 28.0);

    QTRY_COMPARE_WITH_TIMEOUT(group->state_text(), QString("link lost"), 5000);
    QCOMPARE(session.host().tokens().number(ORRIN_TOKEN_INDICATED_AIRSPEED_KT),
             97.0);  // frozen, not cleared

    auto slower = flying;
    slower["/instrumentation/airspeed-indicator/indicated-speed-kt"] = 92.0;
    send(slower);
    QTRY_COMPARE(group->state_text(), QString("live"));
    QCOMPARE(session.host().tokens().number(ORRIN_TOKEN_INDICATED_AIRSPEED_KT), 92.0);

    // The module read again runs in a new host: the stream sets its tokens.
    window.reload(true);
    QCOMPARE(window.reload_message(), QString());
    slower["/instrumentation/airspeed-indicator/indicated-speed-kt"] = 88.0;
    send(slower);
    QTRY_COMPARE(session.host().tokens().number(ORRIN_TOKEN_INDICATED_AIRSPEED_KT), 88.0);
}

QTEST_MAIN(FlightGearWindowTest)
#include "flightgear_window_qtest.moc"
