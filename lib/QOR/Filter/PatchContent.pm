package QOR::Filter::PatchContent;
use strict;
use warnings;

require QOR::Filter;
our @ISA = ('QOR::Filter');

# Fixed text patches that make a few known modules work from inside a
# packed program. Keys are module paths as packed, compared in lower case;
# each value is an ordered list of [search, replacement] pairs. A search is
# literal text, or a compiled pattern. Every replacement stays on one line,
# so the line numbers of the patched module do not move.
my @TABLE = (
    'AutoLoader.pm' => [
        ['$is_dosish = ' => q{$is_dosish = $^O eq 'cygwin' || }],
    ],
    'MIME/Types.pm' => [
        ['File::Spec->catfile(dirname(__FILE__),'
            => 'File::Spec->catfile($ENV{QOR_TEMP}, qw(inc lib MIME),'],
    ],
    'Mozilla/CA.pm' => [
        ['File::Spec->catfile(dirname(__FILE__), "CA", "cacert.pem")'
            => 'File::Spec->catfile($ENV{QOR_TEMP}, qw(inc lib Mozilla CA cacert.pem))'],
    ],
    # The usage message reads the extracted script, not the program file.
    'Pod/Usage.pm' => [
        [' = $0' => ' = $ENV{QOR_0} || $0'],
    ],
    'Spreadsheet/ParseExcel.pm' => [
        [qr/^=cmmt\s.*?^=cut\s*/ms => ''],
    ],
    # Dialect plug-ins are members of the archive, not files below @INC.
    'SQL/Parser.pm' => [
        ['my @dialects;' => 'my @dialects; require QOR; @dialects = map { m{SQL/Dialects/(\w+)\.pm} ? $1 : () } $QOR::LastAccessedQOR ? $QOR::LastAccessedQOR->memberNames : ();'],
    ],
    # Tk's data and library files come out of the program's archive.
    'Tk.pm' => [
        ['foreach $dir (@INC)' => 'if (defined &QOR::unqor and my $qor_member = QOR::unqor($ENV{QOR_PROGNAME}, $file, 1, 1) || (defined $_[1] ? QOR::unqor($ENV{QOR_PROGNAME}, $_[1], 1, 1) : undef)) { (my $qor_name = $qor_member->fileName) =~ s{[/\\\\]}{_}g; return QOR::Heavy::_dl_extract($qor_member, $qor_name); } foreach $dir (@INC)'],
    ],
    'Tk/Widget.pm' => [
        ['if (defined($name=$INC{"$pkg.pm"}))'
            => 'if (defined($name=$INC{"$pkg.pm"}) and !ref($name) and $name !~ m!^/loader/!)'],
    ],
    'Win32/API/Type.pm' => [
        ['INIT ' => ''],
    ],
    'Win32/SystemInfo.pm' => [
        ['$dll .= "cpuspd.dll";' => q{$dll = do { my $qor_member = QOR::unqor($ENV{QOR_PROGNAME}, "lib/Win32/cpuspd.dll", 1, 1) or die "Can't find lib/Win32/cpuspd.dll in the program's archive: $!\n"; (my $qor_path = QOR::Heavy::_dl_extract($qor_member, "cpuspd.dll")) =~ tr{\\\\}{/}; $qor_path };}],
    ],
    # Every load goes through DynaLoader, whose bootstrap the runtime
    # library replaces.
    'XSLoader.pm' => [
        ['goto retry unless $module and defined &dl_load_file;' => 'goto retry;'],
        ['goto \&XSLoader::bootstrap_inherit unless $module and defined &dl_load_file;'
            => 'goto \&XSLoader::bootstrap_inherit;'],
    ],
    # The message list comes from the archive, read a paragraph at a time.
    'diagnostics.pm' => [
        ['CONFIG: ' => 'CONFIG: if (0) '],
        ['if (eof(POD_DIAG)) ' => 'if (0 and eof(POD_DIAG)) '],
        ['close POD_DIAG' => '# close POD_DIAG'],
        ['while (<POD_DIAG>) ' => 'for (do { require QOR; require Config; my $qor_v = $Config::Config{version}; my $qor_pod; for my $qor_m ("lib/pod/perldiag.pod", "lib/Pod/perldiag.pod", "lib/pod/perldiag-$qor_v.pod", "lib/Pod/perldiag-$qor_v.pod", "lib/pods/perldiag.pod", "lib/pods/perldiag-$qor_v.pod") { $qor_pod = QOR::read_file($qor_m); last if defined $qor_pod } map { "$_\n\n" } grep { length } split /(?:\r?\n){2,}/, defined $qor_pod ? $qor_pod : "" }) '],
    ],
    'utf8_heavy.pl' => [
        ['$list ||= eval { $caller->$type(); }' => '$list = eval { $caller->$type(); }'],
        [q{croak("Can't find $encoding character property definition via $caller->$type or $file.pl");}
            => q{croak("Can't find $encoding character property definition via $caller->$type or $file.pl") unless $list;}],
    ],
);

my %PATCHES;
for (my $i = 0; $i < @TABLE; $i += 2) {
    $PATCHES{ lc $TABLE[$i] } = $TABLE[$i + 1];
}

# The module paths that have patches, as the table writes them.
sub patched_names {
    my @names;
    for (my $i = 0; $i < @TABLE; $i += 2) { push @names, $TABLE[$i] }
    return @names;
}

# Edits the text behind $ref in place and returns $ref: a leading UTF-8
# byte-order mark goes from every text, and $name (the path the module is
# packed under) selects the patches.
sub apply {
    my ($self, $ref, $filename, $name) = @_;
    $$ref =~ s/\A\xEF\xBB\xBF//;
    my $patches = defined $name ? $PATCHES{ lc $name } : undef;
    return $ref unless $patches;
    for my $pair (@$patches) {
        my ($search, $replacement) = @$pair;
        my $pattern = ref $search ? $search : qr/\Q$search\E/;
        $$ref =~ s/$pattern/$replacement/g;
    }
    return $ref;
}

1;
