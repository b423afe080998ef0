use strict;
use warnings;
use Test::More;
use QOR::Test::Env qw(scratch_dir);
use QOR::Test::Mirelk qw(mirelk_script load_mirelk run_mirelk);

load_mirelk();

my %DEFAULTS = (max_filesize => 250, path => './morse.txt', punc => 5, numr => 7, back => 11,
    rand => 19, help_flag => 0);

# Parses @args as the program does; returns the settings and the warnings.
sub parse {
    my (@args) = @_;
    my %set = %DEFAULTS;
    my @warnings;
    local $SIG{__WARN__} = sub { push @warnings, @_ };
    local @ARGV = @args;
    read_options(\%set);
    return (\%set, join '', @warnings);
}

subtest 'options' => sub {
    for my $c (
        [ [qw(--s 50)]           => { max_filesize => 50 } ],
        [ [qw(-S=50)]            => { max_filesize => 50 } ],
        [ [qw(--size=50)]        => { max_filesize => 50 } ],
        [ [qw(+size 50)]         => { max_filesize => 50 } ],
        [ [qw(--size -3)]        => { max_filesize => -3 } ],
        [ [qw(--p out.txt)]      => { path => 'out.txt' } ],
        [ [qw(--PATH=a.txt)]     => { path => 'a.txt' } ],
        [ [qw(--o 6 --n 7 --b 8 --r 9)] => { punc => 6, numr => 7, back => 8, rand => 9 } ],
        [ [qw(--othr 0 --numr -4 --back +2 --rand 0)] => { punc => 0, numr => -4, back => 2, rand => 0 } ],
        [ [qw(--h)]              => { help_flag => 1 } ],
        [ [qw(word --size 1 other)] => { max_filesize => 1 } ],
    ) {
        my ($args, $changes) = @$c;
        my ($set, $warnings) = parse(@$args);
        is_deeply $set, { %DEFAULTS, %$changes }, "@$args";
        is $warnings, '', "@$args: no warning";
    }
};

subtest 'bad options warn and the run goes on' => sub {
    for my $c (
        [ [qw(--othr 2.5)]            => qr/Value "2\.5" invalid for option othr/, {} ],
        [ [qw(--bogus --size 3)]      => qr/Unknown option: bogus/, { max_filesize => 3 } ],
        [ [qw(--size x12 --numr 3)]   => qr/Value "x12" invalid for option size/, { numr => 3 } ],
        [ [qw(--numr 3 --path)]       => qr/Option path requires an argument/, { numr => 3 } ],
    ) {
        my ($args, $warning, $changes) = @$c;
        my ($set, $warnings) = parse(@$args);
        like $warnings, $warning, "@$args: warning";
        is_deeply $set, { %DEFAULTS, %$changes }, "@$args: other settings kept";
    }

    my $dir = scratch_dir();
    my $run = run_mirelk(dir => $dir, args => [qw(--bogus --othr 2.5 --size 1 --path out.txt)]);
    is $run->{status}, 0, 'exit status 0';
    like $run->{stderr}, qr/Unknown option: bogus.*Value "2\.5" invalid/s, 'both warnings on stderr';
    is $run->{stdout}, "All done.\n", 'the file is still written';
    ok -s "$dir/out.txt", 'the options after the bad ones took effect';
    ok !-e "$dir/morse.txt", 'no file under the default path';
};

subtest 'help prints its 23 lines and the file is still written' => sub {
    my $dir = scratch_dir();
    my $run = run_mirelk(dir => $dir, args => [qw(--help --size 0)]);
    my $script = mirelk_script();
    my $help = <<"HELP";
    
USAGE:
$script [ options ]
  
OPTIONS:
--s[ize]    Output filesize in kB.
--p[ath]    Output filepath.
--o[thr]    Include other symbols (punctuation) every Nth word on average. Zero = off.
--b[ack]    Include backwards speelings every Nth word on average. Zero = off. 
--r[and]    Include random gobbledegook evern Nth word on average. Zero = off.
--h[elp]    This message

EXAMPLES (long):
  mirelk.pl --path '/media/ramdisk/foo.txt' --size 250 --othr 0 --numr 0 --back 0 --rand 0
  mirelk.pl --path '/media/ramdisk/bar.txt' --size 100 --othr 3 --numr 4 --back 5 --rand 6
  
EXAMPLE (short):
  mirelk.pl --path '~/morse.txt' --s 50 --o 6 --n 7 --b 8 --r 9
  
DEFAULTS:
  mirelk.pl --path './morse.txt' --size 120 --othr 5 --numr 7 --back 11 --rand 19
  
  
HELP
    is $run->{stdout}, $help . "All done.\n", 'help text, then the run goes on';
    is scalar(() = $help =~ /\n/g), 23, 'the help text has 23 lines';
    is $run->{status}, 0, 'exit status 0';
    ok -e "$dir/morse.txt", 'morse.txt written';
};

# Answers the questions with $answers on settings that start from $start.
sub ask {
    my ($answers, %start) = @_;
    my %set = (%DEFAULTS, %start);
    open my $in, '<', \$answers or die;
    open my $out, '>', \my $shown or die;
    my $stdout = select $out;
    ask_settings($in, \%set);
    select $stdout;
    return (\%set, $shown);
}

subtest 'interactive questions' => sub {
    my ($set, $shown) = ask('', path => 'x.txt', max_filesize => 10, numr => 3);
    is $shown, "mirelk.pl by WV7XJ, version 2015-11-22\n"
        . "\nEnter user options (default value)...\n"
        . "Output filename ('x.txt'): "
        . "Output filesize in kB (10): "
        . "Punctuation? (5): "
        . "Numerals? (7): "
        . "Reverse spellings? (11): "
        . "Random garbage groups? (19): "
        . "\n", 'banner, six prompts with the current path and size, fixed rate texts';
    is_deeply $set, { %DEFAULTS, path => 'x.txt', max_filesize => 10, numr => 3 },
        'end of input keeps everything';

    for my $c (
        [ "results.txt\n"                      => { path => 'results.txt' } ],
        [ "my file 1\r\n"                      => { path => 'my file 1' } ],
        [ "123\n"                              => {} ],
        [ "\n\n"                               => {} ],
        [ "\n100\n"                            => { max_filesize => 100 } ],
        [ "\n 2.5e1 kB\n"                      => { max_filesize => 25 } ],
        [ "\n\n12 please\nx12\n-3\n0.5\n"      => { punc => 12, numr => 0, back => -3, rand => 0.5 } ],
        [ "\n\n\n\n\n"                         => {} ],
        [ "out\nbig\n4\n"                      => { path => 'out', punc => 4 } ],
    ) {
        my ($answers, $changes) = @$c;
        my ($set) = ask($answers);
        (my $name = $answers) =~ s/\r?\n/|/g;
        is_deeply $set, { %DEFAULTS, %$changes }, $name;
    }

    ($set) = ask("\n\n\n\n", numr => 3);
    is $set->{numr}, 3, '--numr 3 survives an empty answer to "Numerals? (7): "';
};

subtest 'the questions are asked only on Windows' => sub {
    my $dir = scratch_dir();
    my $answers = "results.txt\n0\n\n3\n";
    my $run = run_mirelk(dir => $dir, stdin => $answers, args => ['--numr', '9']);
    is $run->{stdout}, "All done.\n", 'elsewhere: no banner, no prompt';
    ok -s "$dir/morse.txt" && !-e "$dir/results.txt", 'and standard input is not read';

    $dir = scratch_dir();
    $run = run_mirelk(dir => $dir, stdin => $answers, args => ['--numr', '9'],
        code => 'our $library_only = 1; require $ENV{MIRELK_SCRIPT}; $^O = "MSWin32"; main()');
    like $run->{stdout}, qr/\Amirelk\.pl by WV7XJ, version 2015-11-22\n.*Numerals\? \(7\): .*\nAll done\.\n\z/s,
        'on Windows: banner, prompts, then the file';
    is $run->{status}, 0, 'exit status 0';
    ok -e "$dir/results.txt", 'the answered path is used';
    is -s "$dir/results.txt", 0, 'the answered size 0 is used';
    ok !-e "$dir/morse.txt", 'nothing under the default path';
};

done_testing;
