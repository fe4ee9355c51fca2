#!/usr/bin/env bash
# Every Japanese text of the core and of the platform layer is marked for
# translation where it is written: a string literal with kana, kanji or
# full-width forms in it stands as a marker's text, VELMORA_TEXT("Context", "…").
# An unmarked one would stay Japanese in every other language.
# Game/Battle.cpp is left out: its literals are the parts (LogSea, MsgTail,
# MsgLine) that join into the lines marked in game/Battle.h.
# Usage: tools/check-core-texts.sh REPOSITORY
set -u
root=${1:?repository}
cd "$root" || exit 2
files=()
for f in game/*.cpp game/*.h setup/*.cpp setup/*.h computer/*.cpp computer/*.h platform/*.cpp \
    platform/files/*.cpp platform/files/*.h \
    platform/*.h; do
  [[ $f == game/Battle.cpp ]] || files+=("$f")
done
perl -CSD -ne '
  BEGIN { $bad = 0; $open = 0; $paren = 0 }
  my $line = $_;
  # A marker broken after its context: the text opens the next line.
  my $after = $open;
  # ... or broken after the parenthesis too, the context alone on its line.
  $open = $line =~ m{VELMORA_TEXT\(\s*"[A-Za-z]+",\s*$} || ($paren && $line =~ m{^\s*"[A-Za-z]+",\s*$});
  $paren = $line =~ m{VELMORA_TEXT\(\s*$};
  next if m{^\s*//};
  while ($line =~ m{"((?:[^"\\]|\\.)*)"}g) {
    my ($text, $before) = ($1, substr($line, 0, $-[0]));
    next unless $text =~ /[\x{3000}-\x{9FFF}\x{FF00}-\x{FFEF}]/;
    next if $before =~ m{//};  # in a comment after the code
    next if $before =~ m{(?:VELMORA_TEXT\(|^)\s*"[A-Za-z]+",\s*$};
    next if $after && $before =~ m{^\s*$};
    print "$ARGV:$.: an unmarked text: \"$text\"\n";
    $bad = 1;
  }
  close ARGV if eof;  # line numbers per file
  END { exit $bad }
' "${files[@]}" && echo "check-core-texts: every text is marked"
