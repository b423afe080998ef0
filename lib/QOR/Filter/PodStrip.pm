package QOR::Filter::PodStrip;
use strict;
use warnings;

require QOR::Filter;
our @ISA = ('QOR::Filter');

# Removes the documentation from a Perl text, keeping the line numbers of
# the remaining code right with "#line" directives.
#
# Documentation is recognised by the interpreter's own rule: a line that
# begins with "=" and a letter opens a block, and the block runs to the
# next line that begins with "=cut" not followed by a letter (that line
# included), or to the end of the text. Stripping any other set of lines
# could leave a remainder that the interpreter still takes for
# documentation and that would then swallow code. The lines of a
# here-document are text of the program, whatever they look like: some
# modules keep documentation there and parse it at run time.

my $BOM = "\xEF\xBB\xBF";

# Edits the text behind $ref in place and returns $ref. With a non-empty
# $filename the text is made to report that file name and its own line
# numbers, the "#!" line staying first.
sub apply {
    my ($self, $ref, $filename) = @_;
    my $data = _cut_data_section($ref);
    # A byte-order mark must stay in front of anything put before the text.
    my $bom = $$ref =~ s/\A\Q$BOM\E// ? $BOM : '';
    $$ref = _strip($$ref);
    $$ref = _with_file_directive($$ref, $filename)
        if defined $filename && length $filename;
    $$ref = $bom . $$ref . $data;
    return $ref;
}

# The "__DATA__" line and everything after it is kept aside unchanged:
# the module reads it at run time, documentation included.
sub _cut_data_section {
    my ($ref) = @_;
    return '' unless $$ref =~ /^__DATA__\r?(?:\n|\z)/m;
    return substr($$ref, $-[0], length($$ref) - $-[0], '');
}

sub _strip {
    my ($text) = @_;
    my @lines = $text =~ /([^\n]*\n|[^\n]+\z)/g;
    # A text that opens with documentation gets an empty first line.
    my $out = @lines && $lines[0] =~ /\A=[A-Za-z]/ ? "\n" : '';
    my ($in_pod, $next_line, $eol) = (0, 0, "\n");
    my @heredocs;    # [terminator, indented] of the here-documents still open
    for my $i (0 .. $#lines) {
        my $line = $lines[$i];
        if ($in_pod) {
            next unless $line =~ /\A=cut(?![A-Za-z])/;
            $in_pod = 0;
            $next_line = $i + 2;    # number of the following line, counted from 1
            ($eol) = $line =~ /(\r?\n)\z/;
            $eol = "\n" unless defined $eol;
            next;
        }
        if (@heredocs) {
            shift @heredocs if _ends_heredoc($line, @{ $heredocs[0] });
        } elsif ($line =~ /\A=[A-Za-z]/) {
            $in_pod = 1;
            next;
        } else {
            push @heredocs, _heredocs_opened($line);
        }
        if ($next_line) {
            $out .= "#line $next_line$eol";
            $next_line = 0;
        }
        $out .= $line;
    }
    return $out;
}

# The here-documents that a code line opens, in order, as [terminator,
# indented]. Anything that looks like one counts: a false match only
# keeps some documentation in place.
sub _heredocs_opened {
    my ($line) = @_;
    my @found;
    while ($line =~ /<<(~?)(?:[ \t]*(["'`])(.*?)\2|\\?([A-Za-z_]\w*))/g) {
        push @found, [defined $3 ? $3 : $4, $1 ? 1 : 0];
    }
    return @found;
}

sub _ends_heredoc {
    my ($line, $terminator, $indented) = @_;
    $line =~ s/\r?\n\z//;
    $line =~ s/\A[ \t]+// if $indented;
    return $line eq $terminator;
}

# Puts "#line 1" and the file name in front of the text, or after its "#!"
# line as "#line 2". A name the directive cannot carry (a double quote or
# a control character, which could end the directive early and turn the
# rest of the name into code) is left out: the line numbers stay right.
sub _with_file_directive {
    my ($text, $filename) = @_;
    my $name = $filename =~ /["\x00-\x1f\x7f]/ ? '' : qq{ "$filename"};
    return "#line 1$name\n$text" unless $text =~ /\A#!/;
    my ($shebang, $rest) = $text =~ /\A([^\n]*\n?)(.*)\z/s;
    $shebang .= "\n" unless $shebang =~ /\n\z/;
    return "$shebang#line 2$name\n$rest";
}

1;
