#include "tests/support/TestEngine.h"
#include "tests/support/AccessibleTree.h"

#include "app/AppServices.h"
#include "app/QmlModules.h"
#include "platform/config/ServerConfig.h"
#include "platform/FrameLoop.h"
#include "platform/Scenes.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

void failOnQmlWarnings()
{
    // QML's warnings name the file and line they come from, or say that none is known; a drawing
    // that does not parse names its place in the same way.
    static const QRegularExpression qmlWarning(
        QStringLiteral(R"(\.qml:\d+|\.svg:\d+:\d+: |^<Unknown File>|^QML )"));
    QTest::failOnWarning(qmlWarning);
}

TestEngine::TestEngine() : TestEngine(Options{}) {}

TestEngine::TestEngine(Options options) : m_devices(m_dir.path())
{
    failOnQmlWarnings();
    // As on a device with a screen reader running: the controls name themselves as they are made.
    activateAccessibility();
    keepQmlModules();
    m_qml = std::make_unique<QQmlEngine>();
    m_qml->addImportPath(QStringLiteral("qrc:/"));
    auto clock = std::make_unique<ManualClock>(options.start);
    m_clock = clock.get();
    DeviceServices devices = m_devices.take();
    if (options.notifications) {
        devices.localNotifications = options.notifications(m_dir.path());
        m_devices.localNotifications = nullptr;
    }
    m_engine = std::make_unique<Engine>(std::move(clock), std::move(devices), *m_qml);
    m_clock->attach(&m_engine->frames());
    m_clock->attach(&m_animations);
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(390, 844);
    m_engine->scenes().setContainer(m_window->contentItem());
    // A server someone runs on the default ports must not answer a test.
    const ServerConfig appDefaults;
    const QString closed = QStringLiteral("127.0.0.1:%1").arg(m_closedPort.port());
    if (options.servers.DOMAIN == appDefaults.DOMAIN)
        options.servers.DOMAIN = closed;
    if (options.servers.NODEJS_SERVER == appDefaults.NODEJS_SERVER)
        options.servers.NODEJS_SERVER = QStringLiteral("wss://") + closed;
    if (options.withServices)
        m_services = std::make_unique<AppServices>(*m_engine, options.servers, options.debug);
}

// Deferred deletions are delivered by hand, as no event loop may run again. The services go before
// the engine they refer to, and the engine before its window and QML engine; plain member order
// would destroy the window first.
TestEngine::~TestEngine()
{
    m_engine->scenes().unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_services.reset();
    m_engine.reset();
    m_window.reset();
    m_qml.reset();
}

bool advanceUntil(ManualClock &clock, const std::function<bool()> &done, double maxSeconds)
{
    // The limit is counted in frames. done is asked before the first step and after the last one,
    // so a condition that already holds moves no time.
    const qint64 last = clock.frames() + qint64(maxSeconds * ManualClock::kFramesPerSecond);
    while (!done()) {
        if (clock.frames() >= last)
            return false;
        clock.advanceFrames(1);
    }
    return true;
}

std::unique_ptr<QObject> TestEngine::create(const QByteArray &qml)
{
    QQmlComponent component(m_qml.get());
    component.setData("import Lumora\nimport QtQuick\n" + qml, QUrl());
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        qWarning().noquote() << component.errorString();
    return object;
}
