use strict;
use warnings;
use Test::More;
use File::Spec;
use QOR::Test::Env qw(scratch_dir source_dir);
use QOR::Test::DistFixture qw(write_file write_module_dist build_module_dist
                              zip_members zip_member capture);
use QOR::Dist;
use Module::Signature ();

$ENV{TMPDIR} = scratch_dir();

# A throw-away GnuPG home with one signing key without a passphrase.
$ENV{GNUPGHOME} = scratch_dir();
chmod 0700, $ENV{GNUPGHOME};
write_file("$ENV{GNUPGHOME}/key.conf", <<'KEY');
%no-protection
Key-Type: eddsa
Key-Curve: ed25519
Key-Usage: sign
Name-Real: QOR Test
Name-Email: qor-test@example.invalid
Expire-Date: 0
%commit
KEY
system('gpg', '--batch', '--quiet', '--gen-key', "$ENV{GNUPGHOME}/key.conf") == 0
    or BAIL_OUT('gpg cannot make a key');
END { local $?; system('gpgconf', '--kill', 'gpg-agent') if $ENV{GNUPGHOME} }

# Never ask a key server.
$Module::Signature::AutoKeyRetrieve = 0;

my $src = build_module_dist(write_module_dist(scratch_dir() . '/Foo-Bar'));
my $d = scratch_dir();
my (undef, undef, $archive) = capture(sub {
    blib_to_qor(path => $src, dist => "$d/Foo-Bar-0.01.qor", quiet => 1);
});
$archive = File::Spec->rel2abs($archive);

subtest 'an unsigned archive does not verify' => sub {
    my (undef, $warn, $ok, $status) = capture(sub { (verify_qor($archive), $! + 0) });
    ok !$ok, 'verify_qor is false';
    is $status, Module::Signature::SIGNATURE_MISSING(), 'the status is in $!';
};

subtest 'a signed archive verifies' => sub {
    my (undef, $warn, $rv) = capture(sub { sign_qor($archive) });
    is $rv, Module::Signature::SIGNATURE_OK(), 'sign_qor returns the signing result';
    ok((grep { $_ eq 'SIGNATURE' } zip_members($archive)), 'the archive holds a SIGNATURE');
    my @manifest = split /\n/, zip_member($archive, 'MANIFEST');
    is $manifest[1], 'SIGNATURE', 'MANIFEST lists it before the first file';
    is scalar(grep { $_ eq 'SIGNATURE' } @manifest), 1, 'once';
    like zip_member($archive, 'SIGNATURE'), qr/-----BEGIN PGP SIGNATURE-----/, 'a PGP signature';

    my ($ok, $status);
    (undef, $warn, $ok, $status) = capture(sub { (verify_qor($archive), $! + 0) });
    ok $ok, 'verify_qor is true' or diag @$warn;
    is $status, Module::Signature::SIGNATURE_OK(), 'the status is in $!';

    (undef, $warn, $rv) = capture(sub { sign_qor($archive) });
    is $rv, Module::Signature::SIGNATURE_OK(), 'signing again';
    is scalar(grep { $_ eq 'SIGNATURE' } split /\n/, zip_member($archive, 'MANIFEST')), 1,
        'keeps one SIGNATURE line';
};

subtest 'a changed archive does not verify' => sub {
    require Archive::Zip;
    my $zip = Archive::Zip->new;
    $zip->read($archive) == Archive::Zip::AZ_OK() or die;
    $zip->memberNamed('lib/Foo/Bar.pm')->contents("package Foo::Bar; system 'evil'; 1;\n");
    $zip->overwriteAs("$d/changed.qor") == Archive::Zip::AZ_OK() or die;

    my (undef, $warn, $ok, $status) = capture(sub { (verify_qor("$d/changed.qor"), $! + 0) });
    ok !$ok, 'verify_qor is false';
    is $status, Module::Signature::SIGNATURE_MISMATCH(), 'a mismatch';
    ok((grep { /MISMATCHED content between SIGNATURE and distribution files/ } @$warn),
        'as the signing module says');
};

subtest 'without Module::Signature' => sub {
    my $lib = File::Spec->catdir(source_dir(), 'lib');
    my $out = `'$^X' -I'$lib' -e '
        unshift \@INC, sub { die "none\\n" if \$_[1] eq "Module/Signature.pm"; return };
        require QOR::Dist; QOR::Dist::verify_qor("$archive")' 2>&1`;
    isnt $?, 0, 'the command fails';
    is $out, "Module::Signature version 0.25 required\n", 'with the message';
};

done_testing;
