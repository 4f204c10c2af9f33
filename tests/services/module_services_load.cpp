// Loading and unloading the module runs the web-service registration and its
// release: twice in a row, with vendor namespaces from an installation
// settings file, without a fault (a release that ran after static destruction
// had freed the shared values once crashed dlclose).
#include <QtTest>

#include <QTemporaryDir>

#include <dlfcn.h>

class ModuleServicesLoad : public QObject {
  Q_OBJECT
 private slots:
  void loadUnloadTwice() {
    QTemporaryDir dir;
    const QString conf = dir.filePath(QStringLiteral("cotacao.conf"));
    {
      QSettings s(conf, QSettings::IniFormat);
      s.setValue(QStringLiteral("Services/RavexNamespace"), QStringLiteral("urn:test:ravex"));
    }
    qputenv("MORVA_COTACAO_SETTINGS", conf.toLocal8Bit());
    for (int round = 0; round < 2; ++round) {
      void* module = dlopen(COTACAO_LIBRARY, RTLD_NOW | RTLD_LOCAL);
      QVERIFY2(module, dlerror());
      QVERIFY(dlsym(module, "LibExit"));
      QCOMPARE(dlclose(module), 0);
    }
    qunsetenv("MORVA_COTACAO_SETTINGS");
  }
};

QTEST_GUILESS_MAIN(ModuleServicesLoad)
#include "module_services_load.moc"
