/*
 * Unpacks three parts of the workbook and parses them in a fixed order: shared strings into a list
 * indexed by position, styles into a vector of CelulaXlsx templates indexed by the cellXfs
 * position, then the sheet. Each sheet cell copies the template its s attribute points at, then
 * fills in its own value and kind. Cells are stored by their reference string, which ref rebuilds
 * from zero-based coordinates.
 */
#pragma once
// Reads back a workbook for a test: the cells of its first sheet (value,
// kind, and the style's number format, fill colour, font colour and
// boldness), the frozen pane and the page set-up, unpacked with `unzip -p`
// and read with QXmlStreamReader.
#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <vector>

namespace morva::test {

// Serves both as a style template, holding only formato, fundo, corFonte and negrito, and as a
// finished cell.
struct CelulaXlsx {
  QString valor;       // the number as written, or the text (shared strings resolved)
  bool texto = false;
  QString formato;     // number format code ("General" for the built-in 0)
  QString fundo;       // fill colour "RRGGBB" (empty: none)
  QString corFonte;    // "RRGGBB" (empty: default)
  bool negrito = false;
  // Gives 0 for text or an empty value, so text cells should be checked through valor.
  double numero() const { return valor.toDouble(); }
};

class LeitorXlsx {
public:
  // Strings and styles must be read before the sheet, because leFolha looks up m_textos and
  // m_estilos as it goes.
  explicit LeitorXlsx(const QString& arquivo) {
    m_ok = true;
    const QByteArray folha = parte(arquivo, QStringLiteral("xl/worksheets/sheet1.xml"));
    const QByteArray textos = parte(arquivo, QStringLiteral("xl/sharedStrings.xml"));
    const QByteArray estilos = parte(arquivo, QStringLiteral("xl/styles.xml"));
    // A missing sharedStrings part does not fail the read, since a workbook with no text cells may
    // lack it. Parsing still runs when ok is false.
    if (folha.isEmpty() || estilos.isEmpty()) m_ok = false;
    leTextos(textos);
    leEstilos(estilos);
    leFolha(folha);
  }
  bool ok() const { return m_ok; }
  // "E13" for row 12, column 4 (both from 0).
  static QString ref(int linha, int coluna) {
    QString letras;
    // Bijective base 26. For coluna 4, c = 5 gives 'E' and then stops. For coluna 26, c = 27 gives
    // 'A', then c = 1 gives another 'A', making "AA".
    for (int c = coluna + 1; c > 0; c = (c - 1) / 26) letras.prepend(QChar(u'A' + (c - 1) % 26));
    return letras + QString::number(linha + 1);
  }
  // An absent cell comes back as a default CelulaXlsx, with empty valor and no style; existe tells
  // the two cases apart.
  CelulaXlsx celula(int linha, int coluna) const { return m_celulas.value(ref(linha, coluna)); }
  bool existe(int linha, int coluna) const { return m_celulas.contains(ref(linha, coluna)); }
  // Attributes of <pane> and <pageSetup>.
  QHash<QString, QString> painel;
  QHash<QString, QString> pagina;

private:
  static QByteArray parte(const QString& arquivo, const QString& membro) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, membro});
    // A timeout gives an empty array. Otherwise the result is whatever unzip wrote to stdout.
    if (!p.waitForFinished(20000)) return {};
    return p.readAllStandardOutput();
  }
  static QString cor(const QXmlStreamAttributes& a) {
    const QString rgb = a.value(QStringLiteral("rgb")).toString();
    // An 8-character ARGB value drops its alpha, so "FF00FFFF" becomes "00FFFF". Colours given
    // without rgb give an empty string.
    return rgb.size() == 8 ? rgb.mid(2).toUpper() : rgb.toUpper();
  }
  void leTextos(const QByteArray& xml) {
    QXmlStreamReader r(xml);
    QString atual;
    bool dentro = false;
    while (!r.atEnd()) {
      r.readNext();
      // One <si> may hold several <t> runs, which are joined. The entry's position in m_textos is
      // the index that cells refer to.
      if (r.isStartElement() && r.name() == QLatin1String("si")) {
        dentro = true;
        atual.clear();
      } else if (r.isStartElement() && r.name() == QLatin1String("t") && dentro) {
        atual += r.readElementText();
      } else if (r.isEndElement() && r.name() == QLatin1String("si")) {
        m_textos << atual;
        dentro = false;
      }
    }
  }
  void leEstilos(const QByteArray& xml) {
    QXmlStreamReader r(xml);
    // Only id 0 is seeded. Other built-in ids that the file does not define map to an empty
    // format.
    QHash<int, QString> formatos{{0, QStringLiteral("General")}};
    struct Fonte {
      QString cor;
      bool negrito = false;
    };
    std::vector<Fonte> fontes;
    std::vector<QString> fundos;
    QString secao;
    while (!r.atEnd()) {
      r.readNext();
      if (!r.isStartElement()) continue;
      const QString nome = r.name().toString();
      const QXmlStreamAttributes a = r.attributes();
      if (nome == QLatin1String("numFmt")) {
        formatos[a.value(QStringLiteral("numFmtId")).toInt()] = a.value(QStringLiteral("formatCode")).toString();
      } else if (nome == QLatin1String("fonts") || nome == QLatin1String("fills") || nome == QLatin1String("cellXfs") ||
                 nome == QLatin1String("cellStyleXfs")) {
        // The last opened section decides where font, fill and xf elements belong. This keeps xf
        // elements under cellStyleXfs out of m_estilos.
        secao = nome;
      } else if (nome == QLatin1String("font") && secao == QLatin1String("fonts")) {
        // Fonts and fills are stored in document order, so their vector index is the fontId or
        // fillId used by xf.
        fontes.push_back({});
      } else if (nome == QLatin1String("b") && secao == QLatin1String("fonts") && !fontes.empty()) {
        fontes.back().negrito = true;
      } else if (nome == QLatin1String("color") && secao == QLatin1String("fonts") && !fontes.empty()) {
        fontes.back().cor = cor(a);
      } else if (nome == QLatin1String("fill") && secao == QLatin1String("fills")) {
        fundos.push_back({});
      } else if (nome == QLatin1String("fgColor") && secao == QLatin1String("fills") && !fundos.empty()) {
        // A fill with no fgColor keeps an empty colour.
        fundos.back() = cor(a);
      } else if (nome == QLatin1String("xf") && secao == QLatin1String("cellXfs")) {
        CelulaXlsx e;
        e.formato = formatos.value(a.value(QStringLiteral("numFmtId")).toInt());
        const int fonte = a.value(QStringLiteral("fontId")).toInt();
        const int fundo = a.value(QStringLiteral("fillId")).toInt();
        if (fonte >= 0 && fonte < int(fontes.size())) {
          e.corFonte = fontes[size_t(fonte)].cor;
          e.negrito = fontes[size_t(fonte)].negrito;
        }
        if (fundo >= 0 && fundo < int(fundos.size())) e.fundo = fundos[size_t(fundo)];
        // The position in m_estilos is the s value that cells use.
        m_estilos.push_back(e);
      }
    }
  }
  void leFolha(const QByteArray& xml) {
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
      r.readNext();
      if (!r.isStartElement()) continue;
      const QXmlStreamAttributes a = r.attributes();
      if (r.name() == QLatin1String("pane") || r.name() == QLatin1String("pageSetup")) {
        auto& destino = r.name() == QLatin1String("pane") ? painel : pagina;
        // Every attribute is copied as text. A later element of the same name overwrites matching
        // keys.
        for (const QXmlStreamAttribute& x : a) destino[x.name().toString()] = x.value().toString();
      } else if (r.name() == QLatin1String("c")) {
        const int s = a.value(QStringLiteral("s")).toInt();
        // With no s attribute, toInt gives 0 and the cell takes style 0.
        CelulaXlsx c = s >= 0 && s < int(m_estilos.size()) ? m_estilos[size_t(s)] : CelulaXlsx{};
        c.texto = a.value(QStringLiteral("t")) == QLatin1String("s");
        const QString ref = a.value(QStringLiteral("r")).toString();
        // Scans forward to the cell's end tag and keeps the text of its <v> child.
        while (!(r.isEndElement() && r.name() == QLatin1String("c")) && !r.atEnd()) {
          r.readNext();
          if (r.isStartElement() && r.name() == QLatin1String("v")) c.valor = r.readElementText();
        }
        // For shared-string cells, <v> holds an index into m_textos, not the text itself.
        if (c.texto) c.valor = m_textos.value(c.valor.toInt());
        m_celulas.insert(ref, c);
      }
    }
  }

  bool m_ok = false;
  QStringList m_textos;
  std::vector<CelulaXlsx> m_estilos;
  QHash<QString, CelulaXlsx> m_celulas;
};

}  // namespace morva::test
