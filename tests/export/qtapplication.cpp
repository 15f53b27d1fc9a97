#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The drive's thread runs a Qt event loop, which needs an application object.
class QtApplication final : public testing::Environment {
public:
    void SetUp() override { m_app = std::make_unique<QCoreApplication>(m_argc, m_argv); }
    void TearDown() override { m_app.reset(); }

private:
    int m_argc = 1;
    char m_name[16] = "export_tests";
    char* m_argv[2] = { m_name, nullptr };
    std::unique_ptr<QCoreApplication> m_app;
};

[[maybe_unused]] testing::Environment* const kQtApplication
    = testing::AddGlobalTestEnvironment(new QtApplication);

} // namespace
