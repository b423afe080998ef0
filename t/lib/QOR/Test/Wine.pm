package QOR::Test::Wine;
# Running the Windows build's programs under Wine from the tests, and
# reading what the test host reports.
use strict;
use warnings;
use Exporter 'import';
use File::Spec;
use QOR::Test::Run qw(run_cmd);

our @EXPORT_OK = qw(win_built windows_path unix_path run_wine host_report);

# A product of the Windows build (QOR_WIN_BUILD_DIR, set by ctest). Dies when
# it is missing: these tests fail rather than skip.
sub win_built {
    my ($name) = @_;
    my $dir = $ENV{QOR_WIN_BUILD_DIR}
        or die "QOR_WIN_BUILD_DIR is not set: run these tests through ctest in the Windows build\n";
    my $path = File::Spec->catfile($dir, $name);
    -e $path or die "built product $path is missing: build the Windows variant first (tools/test)\n";
    return $path;
}

# The Windows name of an absolute Unix path: Wine's drive Z: is the root.
sub windows_path {
    my ($path) = @_;
    $path = File::Spec->rel2abs($path);
    return 'Z:' . ($path =~ tr{/}{\\}r);
}

# The Unix name of a Windows path on drive Z: or C: (the prefix's drive_c).
sub unix_path {
    my ($path) = @_;
    my ($drive, $rest) = $path =~ /\A([A-Za-z]):(.*)\z/s or die "not a drive path: $path\n";
    $rest =~ tr{\\}{/};
    return $rest if uc $drive eq 'Z';
    return "$ENV{WINEPREFIX}/drive_c$rest" if uc $drive eq 'C';
    die "no Unix name for drive $drive: in $path\n";
}

# Runs a Windows program under Wine with an empty standard input. Options:
# env => {NAME => value or undef to remove}. Returns a hash of out, err
# (carriage returns dropped) and status (the Unix exit status, the low 8
# bits of the Windows exit code).
sub run_wine {
    my ($program, $args, %opt) = @_;
    my $runner = File::Spec->catfile($ENV{QOR_SOURCE_DIR} || die("QOR_SOURCE_DIR is not set\n"),
                                     'tools', 'wine-run');
    # What the test harness sets for itself must not reach the programs.
    my %env = map { $_ => undef }
        grep { /\A(?:PERL5LIB|PERLLIB|PERL5OPT|PERLIO)\z/ || /\AQOR_/ && !/\AQOR_(?:SOURCE|WIN_BUILD)_DIR\z/ }
        keys %ENV;
    my %result;
    @result{qw(status out err)} = run_cmd([ $runner, $program, @$args ],
                                          env => { %env, %{ $opt{env} || {} } });
    tr/\r//d for @result{qw(out err)};
    return \%result;
}

# The test host's report: path, library, args (a list) and env (a hash of
# the QOR_* and PERL* variables it received).
sub host_report {
    my ($out) = @_;
    my %report = (args => [], env => {});
    for my $line (split /\n/, $out) {
        if ($line =~ /\A(path|library) \[(.*)\]\z/s) { $report{$1} = $2 }
        elsif ($line =~ /\Aarg (\d+) ([0-9a-f]*)\z/) { $report{args}[$1] = pack 'H*', $2 }
        elsif ($line =~ /\Aenv \[([^=]*)=(.*)\]\z/s) { $report{env}{$1} = $2 }
    }
    return \%report;
}

1;
