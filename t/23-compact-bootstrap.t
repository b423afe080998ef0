# The compaction of the bootstrap script into the host's stored text.
use strict;
use warnings;
use Test::More;
use QOR::Test::Env qw(source_dir build_dir scratch_dir slurp);
use QOR::Test::Run qw(run_cmd);

my $src = source_dir();
my $tool = "$src/tools/compact-bootstrap";
my $field = '__ENV_QOR_CLEAN__' . (' ' x 15);

sub compact {
    my ($in) = @_;
    my $out = scratch_dir() . '/out.pl';
    my ($status, undef, $err) = run_cmd([$^X, $tool, $in, $out]);
    return ($status, $err, -e $out ? slurp($out) : undef);
}

subtest 'a fixture with every kind of line' => sub {
    my ($status, $err, $text) = compact("$src/t/data/compact-in.pl");
    is $status, 0, 'status 0' or diag $err;
    is $text, slurp("$src/t/data/compact-out.pl"),
        'blank, comment-only and POD lines go; the #! line, #line, here-documents, placeholder and __END__ stay';
};

subtest 'a placeholder field that would lose its blanks stops the build' => sub {
    my $in = scratch_dir() . '/in.pl';
    open my $fh, '>', $in or die;
    print {$fh} "my \$x = q{\n$field\n};\n";
    close $fh or die;
    my ($status, $err, $text) = compact($in);
    isnt $status, 0, 'non-zero status';
    like $err, qr/placeholder field/, 'the message names the field';
    ok !defined $text, 'no output';
};

subtest 'the stored text of this build' => sub {
    my $text = slurp(build_dir() . '/bootstrap.pl');
    my @lines = split /\n/, $text, -1;
    is pop @lines, '', 'every line ends with a line feed';
    like $lines[0], qr/^#!/, 'it begins with the preamble';
    is_deeply [@lines[-2, -1]], ['1;', '__END__'], 'it ends with "1;" and "__END__"';
    is_deeply [grep { $_ eq '' || /^[ \t]|[ \t]$/ || /\r/ } @lines], [], 'no empty lines, no blanks at either end';
    is_deeply [grep { /^#/ && !/^#line \d/ } @lines[1 .. $#lines]], [], 'no comment-only lines';
    is scalar(() = $text =~ /\Q$field\E/g), scalar(() = slurp("$src/bootstrap/qor.pl") =~ /\Q$field\E/g),
        'the placeholder fields are kept byte for byte';
    ok scalar(grep { /Internals::QOR::BOOT\(/ } @lines), 'it calls Internals::QOR::BOOT';
};

done_testing;
