// What the web-service declarations add to loading the module: filling and
// emptying the registries (median of repeated runs), and loading
// libcotacao.so itself, whose load fills them.
#include <QElapsedTimer>
#include <QList>

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>

#include "services/Load.h"
#include "services/soap/Registry.h"

using namespace morva::services;

namespace {

double median(QList<double> v) {
  std::sort(v.begin(), v.end());
  return v.isEmpty() ? 0.0 : v.at(v.size() / 2);
}

}  // namespace

int main() {
  const QHash<QString, QString> settings;
  QList<double> loads, unloads;
  QElapsedTimer t;
  // The first run includes building the freight tables from their name lists.
  t.start();
  loadServices(settings);
  const double first = t.nsecsElapsed() / 1e6;
  const auto& reg = soap::registry();
  const size_t interfaces = reg.interfaces().size();
  const size_t types = reg.types().size();
  size_t operations = 0, members = 0;
  for (const auto& i : reg.interfaces()) operations += size_t(i->operations.size());
  for (const auto& ty : reg.types()) members += size_t(ty->members.size());
  unloadServices();
  for (int i = 0; i < 21; ++i) {
    t.restart();
    loadServices(settings);
    loads << t.nsecsElapsed() / 1e6;
    t.restart();
    unloadServices();
    unloads << t.nsecsElapsed() / 1e6;
  }
  std::printf("registry: %zu interfaces, %zu operations, %zu registered types, %zu members\n", interfaces, operations,
              types, members);
  std::printf("first fill (tables built): %.2f ms\n", first);
  std::printf("fill, median of 21: %.2f ms (target under 20 ms)\n", median(loads));
  std::printf("empty, median of 21: %.2f ms\n", median(unloads));

  t.restart();
  void* module = dlopen(COTACAO_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  const double open = t.nsecsElapsed() / 1e6;
  if (!module) {
    std::printf("dlopen %s failed: %s\n", COTACAO_LIBRARY, dlerror());
    return 1;
  }
  t.restart();
  dlclose(module);
  const double close = t.nsecsElapsed() / 1e6;
  std::printf("dlopen libcotacao.so (Qt and libpq already mapped by this program: partly): %.2f ms\n", open);
  std::printf("dlclose libcotacao.so: %.2f ms\n", close);
  return 0;
}
