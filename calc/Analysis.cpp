// SPDX-License-Identifier: GPL-3.0-or-later
// Expression analysis: the typed text is rewritten into a normal form in a
// few passes, checked, and cut into tokens in the token tables.
//
// The passes that rewrite the text (constants, names, blanks, implied
// products) are applied by copying from one fixed buffer into the other. A
// rewrite only ever changes text at or after the position being scanned, so
// reading ahead in the untouched input sees exactly what an in-place rewrite
// would see, and text a rule inserts never starts another rule.
#include "CalcInternal.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace calc {
namespace {

// The characters of the expression language, each set written here only.
constexpr std::string_view Digits = "0123456789";
constexpr std::string_view Operators = "+-*/^";
// Operators that may stand right after "(", as a sign.
constexpr std::string_view Signs = "+-";
// Y, Z, U and V are kept for variables this calculator does not offer: a
// text that holds one of them is refused, yet they count as variable letters
// wherever letters are told apart.
constexpr std::string_view VariableLetters = "XYZUV";
constexpr std::string_view ReservedLetters = "YZUV";
// The first letters of the function names.
constexpr std::string_view NameLetters = "SCTAL";

enum CharClass : std::uint8_t {
  Digit = 1,
  Point = 2,
  Operator = 4,
  VariableLetter = 8,
  NameLetter = 16,
  Opening = 32,
  Closing = 64,
};

constexpr std::array<std::uint8_t, 256> Classes = [] {
  std::array<std::uint8_t, 256> classes{};
  for (char c : Digits)
    classes[std::uint8_t(c)] = Digit;
  classes['.'] = Point;
  for (char c : Operators)
    classes[std::uint8_t(c)] = Operator;
  for (char c : VariableLetters)
    classes[std::uint8_t(c)] = VariableLetter;
  for (char c : NameLetters)
    classes[std::uint8_t(c)] = NameLetter;
  classes['('] = Opening;
  classes[')'] = Closing;
  return classes;
}();

inline bool Is(char c, std::uint8_t classes) {
  return (Classes[std::uint8_t(c)] & classes) != 0;
}

// The rewrites can make the text much longer than the 202 characters it starts
// with: every "P" becomes 8 characters and every implied product adds one.
// 202 characters grow to at most 8 * 303 before the products, twice that after.
constexpr int WorkingCapacity = 2 * 8 * 303 + 16;

struct WorkingText {
  char chars[WorkingCapacity];
  int length;

  void Append(char c) { chars[length++] = c; }
  void Append(std::string_view s) {
    for (char c : s)
      chars[length++] = c;
  }
  // True when the characters from pos on begin with s (the end is never matched).
  bool HasAt(int pos, std::string_view s) const {
    if (pos + int(s.size()) > length)
      return false;
    for (std::size_t i = 0; i < s.size(); ++i)
      if (chars[pos + int(i)] != s[i])
        return false;
    return true;
  }
};

WorkingText TextA;
WorkingText TextB;

constexpr std::string_view PiText = "3.141593";
constexpr std::string_view EText = "2.718282";

enum TextFlag : std::uint8_t {
  Reserved = 1, // Y, Z, U, V in either case
  NotPlain = 2, // a letter, "," or "'": something the rewrites may change
};

constexpr std::array<std::uint8_t, 256> TextFlags = [] {
  std::array<std::uint8_t, 256> flags{};
  for (int c = 'A'; c <= 'Z'; ++c) {
    flags[std::size_t(c)] = NotPlain;
    flags[std::size_t(c - 'A' + 'a')] = NotPlain;
  }
  flags[','] = flags['\''] = NotPlain;
  for (char c : ReservedLetters) {
    flags[std::uint8_t(c)] |= Reserved;
    flags[std::uint8_t(c - 'A' + 'a')] |= Reserved;
  }
  return flags;
}();

// Rule: a text holding Y, Z, U or V, in either case, anywhere, is refused.
bool HoldsReservedLetter(std::string_view text) {
  std::uint8_t flags = 0;
  for (char c : text)
    flags |= TextFlags[std::uint8_t(c)];
  return (flags & Reserved) != 0;
}

// Rule for texts without letters, "," or "'" (every drill question), where
// no constant, name, alias or decimal comma can start: of the rewrites only
// the removal of blanks and the "*" between a digit and "(" have anything to
// do, so the wrapped working text is made in one go. Returns false, with out
// not to be used, at the first character that makes the text not plain.
bool RewritePlainText(std::string_view text, WorkingText &out) {
  char *write = out.chars;
  *write++ = '(';
  bool afterDigit = false;
  for (char c : text) {
    if (TextFlags[std::uint8_t(c)] != 0)
      return false;
    if (c == ' ')
      continue;
    if (c == '(' && afterDigit)
      *write++ = '*';
    *write++ = c;
    afterDigit = Is(c, Digit);
  }
  *write++ = ')';
  out.length = int(write - out.chars);
  return true;
}

// Rule: the working text is "(" + the text with a-z in capitals + ")"; every
// other byte, accented letters included, stays as it is.
void WrapInCapitals(std::string_view text, WorkingText &out) {
  out.length = 0;
  out.Append('(');
  for (char c : text)
    out.Append(c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c);
  out.Append(')');
}

// Rule: a digit directly followed by "P" or "N" gets a "*" after it. Blanks
// are still there, so "2 PI" gets none.
void InsertProductsBeforeConstants(const WorkingText &in, WorkingText &out) {
  out.length = 0;
  for (int i = 0; i < in.length; ++i) {
    out.Append(in.chars[i]);
    if (Is(in.chars[i], Digit) && i + 1 < in.length &&
        (in.chars[i + 1] == 'P' || in.chars[i + 1] == 'N'))
      out.Append('*');
  }
}

// Rule, at each position the first that matches: "EXP(" -> "ALN(", "PI" -> pi,
// "P" -> pi, "NE" -> e, a blank goes, "SEN(" -> "SIN(", "ASE(" -> "ASI(",
// "SEG(" -> "SIG(", "," and "'" -> ".". Blanks go only as the scan reaches
// them, so "SEN (" is not an alias yet when its "S" is looked at.
void RewriteConstantsAndAliases(const WorkingText &in, WorkingText &out) {
  out.length = 0;
  for (int i = 0; i < in.length;) {
    const char c = in.chars[i];
    if (c == 'E' && in.HasAt(i, "EXP(")) {
      out.Append("ALN(");
      i += 4;
    } else if (c == 'P') {
      out.Append(PiText);
      i += in.HasAt(i, "PI") ? 2 : 1;
    } else if (c == 'N' && in.HasAt(i, "NE")) {
      out.Append(EText);
      i += 2;
    } else if (c == ' ') {
      i += 1;
    } else if (c == 'S' && in.HasAt(i, "SEN(")) {
      out.Append("SIN(");
      i += 4;
    } else if (c == 'A' && in.HasAt(i, "ASE(")) {
      out.Append("ASI(");
      i += 4;
    } else if (c == 'S' && in.HasAt(i, "SEG(")) {
      out.Append("SIG(");
      i += 4;
    } else if (c == ',' || c == '\'') {
      out.Append('.');
      i += 1;
    } else {
      out.Append(c);
      i += 1;
    }
  }
}

// Rule: a "*" goes after a digit followed by "(", a variable letter or a name
// letter, and after a variable letter followed by "(" or a name letter.
void InsertImpliedProducts(const WorkingText &in, WorkingText &out) {
  out.length = 0;
  for (int i = 0; i < in.length; ++i) {
    const char c = in.chars[i];
    out.Append(c);
    if (i + 1 >= in.length)
      continue;
    const char next = in.chars[i + 1];
    if ((Is(c, Digit) && Is(next, Opening | VariableLetter | NameLetter)) ||
        (Is(c, VariableLetter) && Is(next, Opening | NameLetter)))
      out.Append('*');
  }
}

// The rewrites of a text that is not plain, in their order, from the given
// text into TextB.
void RewriteGeneral(std::string_view text) {
  WrapInCapitals(text, TextA);
  InsertProductsBeforeConstants(TextA, TextB);
  RewriteConstantsAndAliases(TextB, TextA);
  InsertImpliedProducts(TextA, TextB);
}

// The kinds of character the neighbour check tells apart.
enum NeighbourKind : std::uint8_t {
  OtherKind,
  DigitKind,
  PointKind,
  SignKind,    // "+" and "-", which may follow "("
  ProductKind, // "*", "/" and "^"
  VariableKind,
  NameKind,
  OpeningKind,
  ClosingKind,
};

constexpr std::array<std::uint8_t, 256> NeighbourKinds = [] {
  std::array<std::uint8_t, 256> kinds{};
  for (char c : Digits)
    kinds[std::uint8_t(c)] = DigitKind;
  kinds['.'] = PointKind;
  for (char c : Operators)
    kinds[std::uint8_t(c)] = Signs.find(c) != Signs.npos ? SignKind : ProductKind;
  for (char c : VariableLetters)
    kinds[std::uint8_t(c)] = VariableKind;
  for (char c : NameLetters)
    kinds[std::uint8_t(c)] = NameKind;
  kinds['('] = OpeningKind;
  kinds[')'] = ClosingKind;
  return kinds;
}();

constexpr std::uint16_t KindSet(std::initializer_list<NeighbourKind> kinds) {
  std::uint16_t set = 0;
  for (NeighbourKind kind : kinds)
    set = std::uint16_t(set | 1u << kind);
  return set;
}

// For each kind of the character before, the kinds refused after it.
constexpr std::array<std::uint16_t, 9> RefusedAfter = [] {
  std::array<std::uint16_t, 9> refused{};
  refused[SignKind] = refused[ProductKind] = KindSet({SignKind, ProductKind, ClosingKind});
  refused[OpeningKind] = KindSet({ProductKind, ClosingKind});
  refused[VariableKind] = KindSet({VariableKind, DigitKind, PointKind});
  for (NeighbourKind kind : {DigitKind, PointKind, VariableKind})
    refused[kind] |= KindSet({VariableKind, OpeningKind, NameKind});
  refused[ClosingKind] = KindSet({DigitKind, PointKind, VariableKind, NameKind});
  return refused;
}();

// Rule: each character but the outer parentheses is checked against the one
// before it:
//   after an operator:                       no operator, no ")"
//   after "(":                               no "*", "/", "^", ")"
//   after a variable letter:                 no variable letter, digit, point
//   after a digit, point or variable letter: no variable letter, "(", name letter
//   after ")":                               no digit, point, variable letter, name letter
// and a point must be the only one of its run of digits and points and must
// touch a digit.
AnalysisCode CheckNeighbours(const WorkingText &text) {
  int PointCount = 0;
  std::uint8_t before = NeighbourKinds[std::uint8_t(text.chars[0])];
  for (int pos = 1; pos < text.length - 1; ++pos) {
    const std::uint8_t at = NeighbourKinds[std::uint8_t(text.chars[pos])];
    if ((RefusedAfter[before] >> at) & 1)
      return MisplacedCharacter;
    if (at == PointKind) {
      ++PointCount;
      if (PointCount >= 2 ||
          (before != DigitKind && NeighbourKinds[std::uint8_t(text.chars[pos + 1])] != DigitKind))
        return MisplacedCharacter;
    } else if (at != DigitKind) {
      PointCount = 0;
    }
    before = at;
  }
  return AnalysisOk;
}

constexpr long double PowersOfTen[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                       1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                       1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L};

// Digits with at most one point, which may stand first or last. At most 19
// characters, so the digits form an integer below 10^19 that the extended
// significand holds exactly, and its power of ten is exact too: one division
// gives the correctly rounded extended value, locale or not.
bool ConvertNumber(const char *digits, int length, Real6 &value) {
  std::uint64_t whole = 0;
  int decimals = 0;
  int digitCount = 0;
  bool pointSeen = false;
  for (int i = 0; i < length; ++i) {
    const char c = digits[i];
    if (Is(c, Digit)) {
      whole = whole * 10 + std::uint64_t(c - '0');
      ++digitCount;
      decimals += pointSeen;
    } else if (c == '.' && !pointSeen) {
      pointSeen = true;
    } else {
      return false;
    }
  }
  if (digitCount == 0 || digitCount > 19)
    return false;
  // A whole number is exact in extended precision; it is rounded straight
  // from the integer, with the same result.
  value = decimals == 0 ? Real6FromWhole(whole)
                        : ToReal6(static_cast<long double>(whole) / PowersOfTen[decimals]);
  return true;
}

const std::array<Real6, 100> SmallWholes = [] {
  std::array<Real6, 100> wholes{};
  for (std::uint64_t n = 0; n < 100; ++n)
    wholes[n] = Real6FromWhole(n);
  return wholes;
}();

struct FunctionName {
  Text3 pattern; // four characters: the name and its "("
  Text3 token;
};

constexpr std::uint32_t Pack4(char a, char b, char c, char d) {
  return std::uint32_t(std::uint8_t(a)) | std::uint32_t(std::uint8_t(b)) << 8 |
         std::uint32_t(std::uint8_t(c)) << 16 | std::uint32_t(std::uint8_t(d)) << 24;
}

constexpr std::uint32_t Pack4(const char (&s)[5]) {
  return Pack4(s[0], s[1], s[2], s[3]);
}

constexpr FunctionName FunctionNames[] = {
    {Pack4("SIN("), MakeText("SIN")}, {Pack4("SIG("), MakeText("SIG")},
    {Pack4("ASI("), MakeText("ASI")}, {Pack4("ASG("), MakeText("ASG")},
    {Pack4("COS("), MakeText("COS")}, {Pack4("COG("), MakeText("COG")},
    {Pack4("ACO("), MakeText("ACO")}, {Pack4("ACG("), MakeText("ACG")},
    {Pack4("TAN("), MakeText("TAN")}, {Pack4("TAG("), MakeText("TAG")},
    {Pack4("ATA("), MakeText("ATA")}, {Pack4("ATG("), MakeText("ATG")},
    {Pack4("ABS("), MakeText("ABS")}, {Pack4("LOG("), MakeText("LOG")},
    {Pack4("ALO("), MakeText("ALO")}, {Pack4("ALN("), MakeText("EXP")},
};

// The tokeniser's state. The text still to read starts at start, and the
// character examined is at pos: ScanPos, counted from 1 within the text still
// to read, is pos - start + 1, and the pending number is the characters from
// start to pos. The count is kept here, in a local, while tokens go in, and
// handed to TokenCount when the step ends.
struct Tokeniser {
  const char *chars;
  int length;
  int start = 0;
  int pos = 0;
  int ParenDepth = 0;
  std::int32_t count = 0;

  char At(int offset = 0) const { return chars[pos + offset]; }
  int Remaining() const { return length - pos; }
  // Cuts the text through the character offset places after the examined one.
  void CutThrough(int offset) {
    start = pos + offset + 1;
    pos = start;
  }

  // Adds one entry to the token tables; false when all 200 are taken.
  bool AddToken() {
    if (count >= TableEntries)
      return false;
    ++count;
    return true;
  }

  bool StoreToken(Text3 text) {
    if (!AddToken())
      return false;
    TokenTexts[count] = text;
    return true;
  }

  // Rule: the characters before ScanPos, if any, are a number: stored as the
  // next token (its text stays empty) once it has fewer than 20 characters
  // and converts.
  AnalysisCode CommitPendingNumber() {
    const int pending = pos - start;
    if (pending == 0)
      return AnalysisOk;
    if (!AddToken())
      return ExpressionTooLong;
    if (pending >= 20)
      return NumberTooLong;
    // One or two digits, the numbers of every drill question, come from a
    // table of the same values.
    const int ones = chars[pos - 1] - '0';
    if (pending == 1 && ones >= 0 && ones <= 9) {
      TokenValues[count] = SmallWholes[ones];
      return AnalysisOk;
    }
    const int tens = chars[start] - '0';
    if (pending == 2 && ones >= 0 && ones <= 9 && tens >= 0 && tens <= 9) {
      TokenValues[count] = SmallWholes[10 * tens + ones];
      return AnalysisOk;
    }
    if (!ConvertNumber(chars + start, pending, TokenValues[count]))
      return NumberUnreadable;
    return AnalysisOk;
  }

  // Rule: the pending number, then the function's three-letter token; the
  // text is cut through the name's third letter, leaving its "(" to be read
  // next.
  AnalysisCode CommitFunctionToken(Text3 name) {
    if (const AnalysisCode code = CommitPendingNumber())
      return code;
    if (!StoreToken(name))
      return ExpressionTooLong;
    CutThrough(2);
    return AnalysisOk;
  }

  // Rule: a name letter must begin one of the sixteen names followed by "(",
  // or "LN(" (stored as "LNE"); anything else is an unknown name.
  AnalysisCode ReadFunctionName() {
    if (Remaining() >= 4) {
      const std::uint32_t four = Pack4(At(0), At(1), At(2), At(3));
      for (const FunctionName &name : FunctionNames)
        if (name.pattern == four)
          return CommitFunctionToken(name.token);
    }
    if (At() == 'L' && Remaining() >= 3 && At(1) == 'N' && At(2) == '(') {
      if (const AnalysisCode code = CommitPendingNumber())
        return code;
      if (!StoreToken(MakeText("LNE")))
        return ExpressionTooLong;
      CutThrough(1);
      return AnalysisOk;
    }
    return UnknownName;
  }

  // Rule: digits and points gather into the pending number; a parenthesis or
  // an operator ends it and becomes a token of its own, as does a variable
  // letter; a name letter starts a function name. A ")" must close an open
  // "(", and the outermost group may only close at the very end.
  AnalysisCode Run() {
    while (Remaining() > 0) {
      const char c = At();
      const std::uint8_t kind = Classes[std::uint8_t(c)];
      if (kind & (Digit | Point)) {
        ++pos;
      } else if (kind & (Opening | Closing | Operator)) {
        if (c == '(') {
          ++ParenDepth;
        } else if (c == ')') {
          --ParenDepth;
          if (ParenDepth < 0 || (ParenDepth == 0 && Remaining() - 1 > 1))
            return UnopenedParenthesis;
        }
        if (const AnalysisCode code = CommitPendingNumber())
          return code;
        if (!StoreToken(Text3(std::uint8_t(c))))
          return ExpressionTooLong;
        CutThrough(0);
      } else if (kind & VariableLetter) {
        if (!StoreToken(Text3(std::uint8_t(c))))
          return ExpressionTooLong;
        CutThrough(0);
      } else if (kind & NameLetter) {
        if (const AnalysisCode code = ReadFunctionName())
          return code;
      } else {
        return UnknownCharacter;
      }
    }
    return ParenDepth != 0 ? UnclosedParenthesis : AnalysisOk;
  }
};

AnalysisCode Tokenise(const WorkingText &text) {
  Tokeniser tokeniser{text.chars, text.length};
  const AnalysisCode code = tokeniser.Run();
  TokenCount = tokeniser.count;
  // The count only grows here, so where it ends is as far as the next reset
  // has to clear.
  TokenEntriesUsed = std::max(TokenEntriesUsed, TokenCount);
  return code;
}

constexpr Real6 MinusOne = {{0x81, 0, 0, 0, 0, 0x80}};

bool IsOperatorText(Text3 t) {
  return t == PlusText || t == MinusText || t == TimesText || t == DivideText || t == PowerText;
}

// Rule: "+" after "(" goes; tokens after it move down one place.
void RemovePlusSign(int j, std::int32_t &count) {
  MoveEntries(TokenValues, TokenTexts, j + 1, j + 2, count - j - 1);
  TokenTexts[count] = 0;
  --count;
}

// Rule: "-" after "(" becomes -1 "*": tokens from the "(" on move up one
// place, the copied "(" becomes the number -1 and the "-" becomes "*".
bool RewriteMinusSign(int j, std::int32_t &count) {
  if (count >= TableEntries)
    return false;
  ++count;
  TokenEntriesUsed = std::max(TokenEntriesUsed, count);
  MoveEntries(TokenValues, TokenTexts, j + 1, j, count - j);
  TokenValues[j + 1] = MinusOne;
  TokenTexts[j + 1] = 0;
  TokenTexts[j + 2] = TimesText;
  return true;
}

// Rule, for each token j: an operator may not be followed by ")", "+", "-",
// "*" or "/"; "(" may not be followed by "*", "/" or ")" nor follow ")"; a
// sign after "(" is dropped ("+") or made a product with -1 ("-").
AnalysisCode CheckSigns(std::int32_t &count) {
  for (int j = 1; j <= count;) {
    const Text3 at = TokenTexts[j];
    const Text3 after = TokenTexts[j + 1];
    if (IsOperatorText(at) && (after == CloseText || after == PlusText || after == MinusText ||
                               after == TimesText || after == DivideText))
      return MisplacedCharacter;
    if (at != OpenText) {
      ++j;
      continue;
    }
    if (after == TimesText || after == DivideText || after == CloseText ||
        TokenTexts[j - 1] == CloseText)
      return MisplacedCharacter;
    if (after == PlusText) {
      RemovePlusSign(j, count);
    } else if (after == MinusText) {
      if (!RewriteMinusSign(j, count))
        return ExpressionTooLong;
      ++j;
    } else {
      ++j;
    }
  }
  return AnalysisOk;
}

// The count is kept in a local while the tokens move.
AnalysisCode CheckTokensAndSigns() {
  std::int32_t count = TokenCount;
  const AnalysisCode code = CheckSigns(count);
  TokenCount = count;
  return code;
}

} // namespace

std::string RewrittenText(std::string_view text, bool onePass) {
  if (text.size() > 200)
    return {};
  if (!onePass || !RewritePlainText(text, TextB))
    RewriteGeneral(text);
  return std::string(TextB.chars, std::size_t(TextB.length));
}

// The steps run in this order and the first error ends the analysis.
void AnalyseExpression(std::string_view text, std::int32_t &errorCode) {
  ResetWorkTables();
  errorCode = AnalysisOk;
  // A plain text holds no letter at all; longer texts are refused, but only
  // after the look for Y, Z, U and V.
  if (text.size() > 200 || !RewritePlainText(text, TextB)) {
    if (HoldsReservedLetter(text)) {
      errorCode = UnknownName;
      return;
    }
    if (text.size() > 200) {
      errorCode = ExpressionTooLong;
      return;
    }
    RewriteGeneral(text);
  }
  const WorkingText &working = TextB;
  if (working.length == 2) {
    errorCode = NothingToCalculate;
    return;
  }
  // Exactly 255 only: a longer text goes on. The calculator has always drawn
  // the line here, and its answers to such texts are kept as they were.
  if (working.length == 255) {
    errorCode = ExpressionTooLong;
    return;
  }
  if ((errorCode = CheckNeighbours(working)) != AnalysisOk)
    return;
  if ((errorCode = Tokenise(working)) != AnalysisOk)
    return;
  errorCode = CheckTokensAndSigns();
}

} // namespace calc
