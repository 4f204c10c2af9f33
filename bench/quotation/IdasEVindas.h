#pragma once
// What the quotation benchmarks count besides time: paint events of the
// widgets watched, and statements and round trips of a libpq session.
#include <libpq-fe.h>

#include <QByteArray>
#include <QEvent>
#include <QList>
#include <QObject>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace morva::bench {

// Counts paint events of the widgets it watches.
class ContaPinturas : public QObject {
public:
  int pinturas = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++pinturas;
    return false;
  }
};

// Statements and round trips on a libpq session while it lives, read from the
// protocol trace: a ReadyForQuery from the server ends every round trip; Parse
// (extended protocol) and Query (simple protocol) messages are statements sent.
// The trace's time stamps give each round trip's time, from its first message
// sent to the server's ReadyForQuery.
class ContaIdasEVindas {
public:
  struct IdaEVinda {
    double ms = 0;
    QByteArray comando;
  };
  explicit ContaIdasEVindas(PGconn* conn) : m_conn(conn), m_arquivo(std::tmpfile()) {
    if (m_arquivo) PQtrace(m_conn, m_arquivo);
  }
  ~ContaIdasEVindas() { termina(); }
  bool valido() const { return m_arquivo != nullptr; }
  // Stops tracing and counts.
  void termina() {
    if (!m_arquivo) return;
    PQuntrace(m_conn);
    std::rewind(m_arquivo);
    static char linha[1 << 16];
    double inicio = -1;
    QByteArray comando;
    while (std::fgets(linha, sizeof linha, m_arquivo)) {
      // "2024-03-10 12:00:00.123456<TAB>F<TAB>length<TAB>Message<TAB>..."
      const QList<QByteArray> partes = QByteArray(linha).split('\t');
      if (partes.size() < 4) continue;
      const QByteArray hora = partes[0].mid(partes[0].indexOf(' ') + 1);  // hh:mm:ss.ffffff
      const double agora = hora.left(2).toDouble() * 3600e3 + hora.mid(3, 2).toDouble() * 60e3 + hora.mid(6).toDouble() * 1e3;
      const QByteArray& lado = partes[1];
      const QByteArray& mensagem = partes[3];
      if (lado == "F" && inicio < 0) inicio = agora;
      if (lado == "F" && (mensagem == "Parse" || mensagem == "Query")) {
        ++comandos;
        // Parse: "" "text" n; Query: "text". The text is what follows the first quoted name.
        QByteArray resto = partes.mid(4).join(' ').simplified();
        if (mensagem == "Parse" && resto.startsWith("\"\" ")) resto = resto.mid(3);
        comando = resto.left(110);
      }
      if (lado == "B" && mensagem == "ReadyForQuery") {
        ++idasEVindas;
        todas.push_back({inicio >= 0 ? agora - inicio : 0, comando});
        inicio = -1;
      }
    }
    std::fclose(m_arquivo);
    m_arquivo = nullptr;
  }
  int idasEVindas = 0, comandos = 0;
  std::vector<IdaEVinda> todas;
  // The round trips that took longest, slowest first.
  std::vector<IdaEVinda> maisLentas(size_t n) const {
    std::vector<IdaEVinda> v = todas;
    std::sort(v.begin(), v.end(), [](const IdaEVinda& a, const IdaEVinda& b) { return a.ms > b.ms; });
    v.resize(std::min(n, v.size()));
    return v;
  }
  double total() const {
    double t = 0;
    for (const IdaEVinda& i : todas) t += i.ms;
    return t;
  }

  // Prints the counts and the slowest round trips.
  void imprime(const char* nome, double parede) const {
    std::printf("%s (traced run): %d statements, %d round trips; %.1f ms in all, %.1f ms waiting on the server; "
                "slowest round trips:\n",
                nome, comandos, idasEVindas, parede, total());
    for (const IdaEVinda& i : maisLentas(5)) std::printf("    %8.2f ms  %s\n", i.ms, i.comando.constData());
  }
private:
  PGconn* m_conn;
  std::FILE* m_arquivo;
};

}  // namespace morva::bench
